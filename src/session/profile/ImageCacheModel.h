#pragma once

#include "platform/net/PictureDecoder.h"
#include "platform/wiring/Actor.h"
#include "session/profile/IImageCacheModel.h"

#include <QHash>

#include <map>

namespace velquo {

/// Keeps each user's photo and announces every one that is stored.
class ImageCacheModel final : public Actor, public IImageCacheModel {
public:
    void setUserPhoto(int userId, const QImage& photo) override;
    QImage getUserPhoto(int userId) const override { return photos_.value(userId); }
    void decodeUserPhoto(int userId, QByteArray bytes, Callback<const QImage&> decoded) override;

private:
    QHash<int, QImage> photos_;
    std::map<int, PictureDecoder> decoders_;
};

} // namespace velquo
