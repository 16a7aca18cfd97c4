#pragma once

#include <QSizeF>

#include <array>
#include <span>
#include <variant>

class QImage;

namespace velquo {

/// Recolours every pixel. The four rows give red, green, blue and alpha, each from four factors and an offset (0..255).
struct ColorMatrixFilter {
    std::array<float, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Turns every colour into the grey of its brightness.
    static constexpr ColorMatrixFilter grey() {
        constexpr float R = 0.3086F;
        constexpr float G = 0.6094F;
        constexpr float B = 0.082F;
        return {{R, G, B, 0, 0, R, G, B, 0, 0, R, G, B, 0, 0, 0, 0, 0, 1, 0}};
    }

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// A box blur of `blurX` by `blurY`; more passes make it softer. On a node the sizes are in its parent's units.
struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int passes = 1;

    bool operator==(const BlurFilter&) const = default;
};

using Filter = std::variant<ColorMatrixFilter, BlurFilter>;

/// How far the filters spread a pixel to each side.
QSizeF filterReach(std::span<const Filter> filters);

/// Filters a premultiplied image in place; one unit of the filter covers `scale` pixels.
void applyFilter(QImage& image, const Filter& filter, double scale = 1);

} // namespace velquo
