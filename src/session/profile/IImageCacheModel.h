#pragma once

#include <QImage>

namespace velquo {

/// The users' photos, kept for the life of the process.
class IImageCacheModel {
public:
    virtual ~IImageCacheModel() = default;

    virtual void setUserPhoto(int userId, const QImage& photo) = 0;
    /// Null if there is none.
    [[nodiscard]] virtual QImage getUserPhoto(int userId) const = 0;
};

} // namespace velquo
