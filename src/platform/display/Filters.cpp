#include "platform/display/Filters.h"

#include "platform/base/Numbers.h"

#include <QImage>

#include <algorithm>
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

/// Blurs one row or column with a sliding window; the end pixels stand for those beyond them.
void blurLine(QRgb* first, int length, qsizetype step, int radius, std::vector<QRgb>& source) {
    source.resize(length);
    for (int i = 0; i < length; ++i)
        source[i] = first[i * step];

    std::array<int, 4> sum{};
    const auto accumulate = [&](int index, int sign) {
        const QRgb pixel = source[std::clamp(index, 0, length - 1)];
        sum[0] += sign * qRed(pixel);
        sum[1] += sign * qGreen(pixel);
        sum[2] += sign * qBlue(pixel);
        sum[3] += sign * qAlpha(pixel);
    };
    for (int i = -radius; i < radius; ++i)
        accumulate(i, 1);

    const int window = 2 * radius + 1;
    for (int i = 0; i < length; ++i) {
        accumulate(i + radius, 1);
        first[i * step] = qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window);
        accumulate(i - radius, -1);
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
