#pragma once

#include "platform/base/Callback.h"

#include <QImage>

namespace velquo {

/// The users' photos, kept for the life of the process.
class IImageCacheModel {
public:
    virtual ~IImageCacheModel() = default;

    virtual void setUserPhoto(int userId, const QImage& photo) = 0;
    /// Null if there is none.
    [[nodiscard]] virtual QImage getUserPhoto(int userId) const = 0;
    /// Decodes a downloaded photo in the background, in place of an earlier one of the user. Null for no picture.
    virtual void decodeUserPhoto(int userId, QByteArray bytes, Callback<const QImage&> decoded) = 0;
};

} // namespace velquo
