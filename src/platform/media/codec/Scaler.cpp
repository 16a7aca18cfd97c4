/*
 * Converts pictures both ways: `toImage` turns decoded frames into RGB images with FFmpeg's
 * scaler, and `toFrame` turns images into YUV 4:2:0 frames with its own loop. `toImage` keeps its
 * scaling context while the conversion stays the same, and takes image memory from a pool that is
 * replaced when the size changes.
 */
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

/// In the limited range of BT.601, as the codecs take it.
std::uint8_t lumaOf(QRgb pixel) {
    // The weights add up to 220, so black gives 16 and white (220 * 255 + 128) / 256 + 16 = 235.
    return static_cast<std::uint8_t>(((66 * qRed(pixel) + 129 * qGreen(pixel) + 25 * qBlue(pixel) + 128) >> 8) + 16);
}

} // namespace

// This function takes the pointer itself, not its address, so `ffmpeg::Releaser` does not fit.
void Scaler::ContextReleaser::operator()(SwsContext* context) const {
    sws_freeContext(context);
}

QImage Scaler::toImage(const AVFrame& frame, QSize size) {
    if (!prepare(frame, size, AV_PIX_FMT_RGB32))
        return {};
    QImage image = pooledImage(size);
    // The scaler reads four planes and strides; those that packed RGB does not use stay null and
    // zero.
    const std::array<std::uint8_t*, 4> planes{image.bits()};
    const std::array<int, 4> strides{static_cast<int>(image.bytesPerLine())};
    sws_scale(context_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
    return image;
}

// FFmpeg's scaler has no fast way from these pixels to the encoders', and took longer than encoding them.
ffmpeg::Frame Scaler::toFrame(const QImage& image) {
    // The loop reads pixels as `QRgb`, which holds only for a 32-bit format.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    ffmpeg::Frame frame = blankFrame(image.size(), AV_PIX_FMT_YUV420P);
    const int width = pixels.width();
    const int height = pixels.height();
    for (int y = 0; y < height; y += 2) {
        // An odd height pairs the last row with itself: of 5 rows, row 4 is read twice, and
        // nothing past the image is touched.
        const std::array rows{reinterpret_cast<const QRgb*>(pixels.constScanLine(y)),
                              reinterpret_cast<const QRgb*>(pixels.constScanLine(std::min(y + 1, height - 1)))};
        std::uint8_t* const luma = frame->data[0] + static_cast<std::ptrdiff_t>(y) * frame->linesize[0];
        // Likewise the second luma row falls back to the first, which is then written twice with
        // the same values.
        const std::array lumaRows{luma, y + 1 < height ? luma + frame->linesize[0] : luma};
        std::uint8_t* const blue = frame->data[1] + static_cast<std::ptrdiff_t>(y / 2) * frame->linesize[1];
        std::uint8_t* const red = frame->data[2] + static_cast<std::ptrdiff_t>(y / 2) * frame->linesize[2];
        for (int x = 0; x < width; x += 2) {
            int r = 0, g = 0, b = 0;
            for (int row = 0; row < 2; ++row) {
                for (const int column : {x, std::min(x + 1, width - 1)}) {
                    const QRgb pixel = rows[row][column];
                    lumaRows[row][column] = lumaOf(pixel);
                    r += qRed(pixel);
                    g += qGreen(pixel);
                    b += qBlue(pixel);
                }
            }
            // Each chroma sample is the mean of its four pixels.
            blue[x / 2] = static_cast<std::uint8_t>(((-38 * r - 74 * g + 112 * b + 512) >> 10) + 128);
            // The sums cover four pixels, so the shift is 8 bits for the weights plus 2 for the
            // mean, and 512 rounds. The weights cancel out, so any grey gives 128; pure red gives
            // (112 * 1020 + 512) / 1024 + 128 = 240.
            red[x / 2] = static_cast<std::uint8_t>(((112 * r - 94 * g - 18 * b + 512) >> 10) + 128);
        }
    }
    return frame;
}

bool Scaler::prepare(const AVFrame& frame, QSize size, AVPixelFormat format) {
    const Conversion wanted{{frame.width, frame.height},           frame.format, frame.colorspace,
                            frame.color_range == AVCOL_RANGE_JPEG, size,         format};
    // The wanted conversion is stored before it is known to work, so one that FFmpeg refuses is
    // not tried again for every frame.
    if (std::exchange(conversion_, wanted) == wanted)
        return context_ != nullptr;

    context_.reset(sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), size.width(),
                                  size.height(), format, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The context must learn the frame's colour matrix and range, or colours would shift. The 1
    // asks for full-range RGB; 1 << 16 is 1.0 in fixed point, which leaves contrast and saturation
    // alone.
    if (context_ && format == AV_PIX_FMT_RGB32) {
        constexpr int NEUTRAL = 1 << 16;
        const int* colours = sws_getCoefficients(frame.colorspace);
        sws_setColorspaceDetails(context_.get(), colours, wanted.isFullRange, colours, 1, 0, NEUTRAL, NEUTRAL);
    }
    return context_ != nullptr;
}

// Fresh memory for every picture would cost more in page faults than the scaling itself.
QImage Scaler::pooledImage(QSize size) {
    // A width of 100 takes 400 bytes, rounded up to 448, plus a spare block: 512. The spare keeps
    // writes past the last line's end inside the buffer.
    const int stride = FFALIGN(size.width() * BYTES_PER_PIXEL, BLOCK) + BLOCK;
    if (std::exchange(pooledSize_, size) != size)
        pool_.reset(av_buffer_pool_init(static_cast<std::size_t>(stride) * size.height(), nullptr));
    AVBufferRef* buffer = pool_ ? av_buffer_pool_get(pool_.get()) : nullptr;
    if (!buffer)
        throw std::bad_alloc();
    // The image borrows the buffer's memory. Qt calls this when the last copy of the image is
    // gone, and only then can the pool lend the buffer again.
    const auto giveBack = [](void* lent) { ffmpeg::Releaser<av_buffer_unref>()(static_cast<AVBufferRef*>(lent)); };
    return {buffer->data, size.width(), size.height(), stride, QImage::Format_RGB32, giveBack, buffer};
}

} // namespace velquo
