#include "platform/media/codec/Scaler.h"

#include <array>

extern "C" {
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace velquo {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
/// The vector code reads and writes in whole blocks, also past the end of a line.
constexpr int BLOCK = 64;

ffmpeg::Frame blankFrame(QSize size, AVPixelFormat format) {
    ffmpeg::Frame frame = ffmpeg::makeFrame();
    frame->width = size.width();
    frame->height = size.height();
    frame->format = format;
    ffmpeg::check(av_frame_get_buffer(frame.get(), 0), "allocate a picture");
    return frame;
}

} // namespace

void Scaler::ContextReleaser::operator()(SwsContext* context) const {
    sws_freeContext(context);
}

QImage Scaler::toImage(const AVFrame& frame, QSize size) {
    if (!prepare(frame, size, AV_PIX_FMT_RGB32))
        return {};
    QImage image = pooledImage(size);
    const std::array<std::uint8_t*, 4> planes{image.bits()};
    const std::array<int, 4> strides{static_cast<int>(image.bytesPerLine())};
    sws_scale(context_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
    return image;
}

ffmpeg::Frame Scaler::toFrame(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const ffmpeg::Frame padded = blankFrame(image.size(), AV_PIX_FMT_RGB32);
    av_image_copy_plane(padded->data[0], padded->linesize[0], pixels.constBits(),
                        static_cast<int>(pixels.bytesPerLine()), pixels.width() * BYTES_PER_PIXEL, pixels.height());
    if (!prepare(*padded, image.size(), AV_PIX_FMT_YUV420P))
        throw MediaError("Cannot convert a picture for encoding");
    ffmpeg::Frame frame = blankFrame(image.size(), AV_PIX_FMT_YUV420P);
    sws_scale(context_.get(), padded->data, padded->linesize, 0, padded->height, frame->data, frame->linesize);
    return frame;
}

bool Scaler::prepare(const AVFrame& frame, QSize size, AVPixelFormat format) {
    const Conversion wanted{{frame.width, frame.height},           frame.format, frame.colorspace,
                            frame.color_range == AVCOL_RANGE_JPEG, size,         format};
    if (std::exchange(conversion_, wanted) == wanted)
        return context_ != nullptr;

    context_.reset(sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), size.width(),
                                  size.height(), format, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (context_ && format == AV_PIX_FMT_RGB32) {
        constexpr int NEUTRAL = 1 << 16;
        const int* colours = sws_getCoefficients(frame.colorspace);
        sws_setColorspaceDetails(context_.get(), colours, wanted.isFullRange, colours, 1, 0, NEUTRAL, NEUTRAL);
    }
    return context_ != nullptr;
}

// Fresh memory for every picture would cost more in page faults than the scaling itself.
QImage Scaler::pooledImage(QSize size) {
    const int stride = FFALIGN(size.width() * BYTES_PER_PIXEL, BLOCK) + BLOCK;
    if (std::exchange(pooledSize_, size) != size)
        pool_.reset(av_buffer_pool_init(static_cast<std::size_t>(stride) * size.height(), nullptr));
    AVBufferRef* buffer = pool_ ? av_buffer_pool_get(pool_.get()) : nullptr;
    if (!buffer)
        throw std::bad_alloc();
    const auto giveBack = [](void* lent) { ffmpeg::Releaser<av_buffer_unref>()(static_cast<AVBufferRef*>(lent)); };
    return {buffer->data, size.width(), size.height(), stride, QImage::Format_RGB32, giveBack, buffer};
}

} // namespace velquo
