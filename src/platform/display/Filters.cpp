#include "platform/display/Filters.h"

#include "platform/base/Numbers.h"

#include <QImage>

#include <algorithm>
#include <bit>
#include <vector>

namespace velquo {
namespace {

int radiusOf(double blur) {
    return std::clamp(toInt32(blur / 2), 0, 255);
}

std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

void recolor(QImage& image, const ColorMatrixFilter& filter) {
    for (QRgb& pixel : pixelsOf(image)) {
        if (qAlpha(pixel) == 0)
            continue;
        const QRgb plain = qUnpremultiply(pixel);
        const auto channel = [&](std::size_t row) {
            const auto factors = std::span{filter.matrix}.subspan(row * 5, 5);
            const double value = double{factors[0]} * qRed(plain) + double{factors[1]} * qGreen(plain) +
                                 double{factors[2]} * qBlue(plain) + double{factors[3]} * qAlpha(plain) + factors[4];
            return std::clamp(toInt32(value + 0.5), 0, 255);
        };
        pixel = qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
    }
}

// The four channels of a pixel at once, so that the compiler can use vector instructions.
using ChannelBytes [[gnu::vector_size(4)]] = std::uint8_t;
using ChannelSums [[gnu::vector_size(16)]] = std::int32_t;
using ChannelMeans [[gnu::vector_size(16)]] = float;

ChannelSums channelsOf(QRgb pixel) {
    return __builtin_convertvector(std::bit_cast<ChannelBytes>(pixel), ChannelSums);
}

/// Each channel's mean over a window of `1 / reciprocal` pixels, cut toward zero as integer division does. The half
/// unit keeps the rounding of the reciprocal from reaching the whole part, for windows of up to 511 pixels.
QRgb meanOf(ChannelSums sum, float reciprocal) {
    const ChannelMeans mean = (__builtin_convertvector(sum, ChannelMeans) + 0.5F) * reciprocal;
    return std::bit_cast<QRgb>(__builtin_convertvector(__builtin_convertvector(mean, ChannelSums), ChannelBytes));
}

/// Blurs one row or column with a sliding window; the end pixels stand for those beyond them.
void blurLine(QRgb* first, int length, qsizetype step, int radius, std::vector<QRgb>& line) {
    // The line, with each end pixel repeated over the radius beyond it.
    line.resize(length + 2 * radius);
    std::fill_n(line.begin(), radius, first[0]);
    for (int i = 0; i < length; ++i)
        line[radius + i] = first[i * step];
    std::fill_n(line.begin() + radius + length, radius, first[(length - 1) * step]);

    ChannelSums sum{};
    for (int i = 0; i < 2 * radius; ++i)
        sum += channelsOf(line[i]);
    const float reciprocal = 1.0F / static_cast<float>(2 * radius + 1);
    for (int i = 0; i < length; ++i) {
        sum += channelsOf(line[i + 2 * radius]);
        first[i * step] = meanOf(sum, reciprocal);
        sum -= channelsOf(line[i]);
    }
}

void blur(QImage& image, const BlurFilter& filter, double scale) {
    QRgb* pixels = pixelsOf(image).data();
    const qsizetype stride = image.width();
    std::vector<QRgb> scratch;
    for (int pass = 0; pass < filter.passes; ++pass) {
        for (int y = 0; y < image.height(); ++y)
            blurLine(pixels + y * stride, image.width(), 1, radiusOf(filter.blurX * scale), scratch);
        for (int x = 0; x < image.width(); ++x)
            blurLine(pixels + x, image.height(), stride, radiusOf(filter.blurY * scale), scratch);
    }
}

} // namespace

QSizeF filterReach(std::span<const Filter> filters) {
    QSizeF reach{0, 0};
    for (const Filter& filter : filters) {
        if (const auto* blur = std::get_if<BlurFilter>(&filter))
            reach += QSizeF{blur->blurX, blur->blurY} * blur->passes / 2;
    }
    return reach;
}

void applyFilter(QImage& image, const Filter& filter, double scale) {
    if (image.isNull())
        return;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (const auto* matrix = std::get_if<ColorMatrixFilter>(&filter))
        recolor(image, *matrix);
    else
        blur(image, std::get<BlurFilter>(filter), scale);
}

} // namespace velquo
