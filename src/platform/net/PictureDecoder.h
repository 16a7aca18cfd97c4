#pragma once

#include "platform/events/OffThread.h"

#include <QByteArray>
#include <QImage>

namespace velquo {

/// Decodes one PNG, JPEG or GIF picture at a time, off the application thread.
class PictureDecoder {
public:
    static constexpr int MAX_SIDE = 16'384;
    static constexpr qint64 MAX_PIXELS = 32'000'000;

    /// Cancels a running decode and starts another. `decoded` runs in a later turn, with a null image when the bytes
    /// are no picture or the picture is too large.
    void decode(QByteArray bytes, Callback<const QImage&> decoded);
    /// Drops the running decode without any report, as destroying the decoder does.
    void cancel();

private:
    OffThreadWork<QImage> work_;
};

} // namespace velquo
