#pragma once

#include "platform/media/codec/Ffmpeg.h"

#include <QImage>

struct SwsContext;

namespace velquo {

/// Converts between the codecs' frames and the painter's images.
class Scaler {
public:
    /// Null when the frame cannot be converted.
    QImage toImage(const AVFrame& frame, QSize size);
    /// A YUV 4:2:0 frame of the image's size. Throws MediaError.
    ffmpeg::Frame toFrame(const QImage& image);

private:
    struct Conversion {
        QSize fromSize;
        int fromFormat = AV_PIX_FMT_NONE;
        int colourSpace = AVCOL_SPC_UNSPECIFIED;
        bool isFullRange = false;
        QSize toSize;
        AVPixelFormat toFormat = AV_PIX_FMT_NONE;

        bool operator==(const Conversion&) const = default;
    };
    struct ContextReleaser {
        void operator()(SwsContext* context) const;
    };

    bool prepare(const AVFrame& frame, QSize size, AVPixelFormat format);
    QImage pooledImage(QSize size);

    Conversion conversion_;
    std::unique_ptr<SwsContext, ContextReleaser> context_;
    QSize pooledSize_;
    ffmpeg::Owned<AVBufferPool, av_buffer_pool_uninit> pool_;
};

} // namespace velquo
