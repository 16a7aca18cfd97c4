#pragma once

#include "platform/wiring/Actor.h"
#include "session/profile/IImageCacheModel.h"

#include <QHash>

namespace velquo {

/// Keeps each user's photo and announces every one that is stored.
class ImageCacheModel final : public Actor, public IImageCacheModel {
public:
    void setUserPhoto(int userId, const QImage& photo) override;
    QImage getUserPhoto(int userId) const override { return photos_.value(userId); }

private:
    QHash<int, QImage> photos_;
};

} // namespace velquo
