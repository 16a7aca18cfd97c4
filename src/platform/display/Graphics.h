#pragma once

#include "platform/display/BitmapCells.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Color.h"
#include "platform/display/Stroke.h"

#include <QBrush>
#include <QPainterPath>
#include <QTransform>

#include <variant>
#include <vector>

namespace velquo {

class Node;

/// One colour of a gradient, at `position` from 0 to 1.
struct GradientStop {
    double position = 0;
    Rgb color = 0;
    double alpha = 1;
};

/// The vector drawing of a `Shape` or `Sprite`: a pen that outlines with the current line style and fills with the
/// current fill. All figures of one fill combine by the even-odd rule. Sizes may be negative, and any number is safe.
class Graphics {
public:
    explicit Graphics(Node& owner) : owner_(owner) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Drops the drawing, the line style and the fill.
    void clear();

    /// The thickness is kept within 0..255; a line is never thinner than a pixel.
    void lineStyle(double thickness, Rgb color = 0, double alpha = 1);
    void noLineStyle();

    void beginFill(Rgb color, double alpha = 1);
    /// Fills with the pixels as they are now, placed by `transform`.
    void beginBitmapFill(const BitmapData& data, const QTransform& transform = {});
    void beginLinearGradientFill(QPointF from, QPointF to, std::initializer_list<GradientStop> stops);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);
    void drawRect(double x, double y, double width, double height);
    /// The corners are quarters of an ellipse of the given size; without a height it is a circle.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       std::optional<double> ellipseHeight = {});
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    /// Covers `area` with cells of the pixels as they are now, unsmoothed, and leaves the rest of it clear: what a
    /// bitmap fill with one picture of all the cells would show, at the cost of only the part that is painted.
    void drawBitmapCells(const BitmapData& data, std::vector<BitmapCell> cells, const QRectF& area);

    bool isEmpty() const { return parts_.empty(); }
    /// Includes the thickness of lines.
    QRectF bounds() const { return bounds_; }
    /// Whether a fill or a line covers the point, however transparent.
    bool contains(QPointF point) const;
    /// The filled figures, as a mask uses them.
    std::vector<QPainterPath> outlines() const;
    void paint(QPainter& painter) const;
    /// Painting steps `first` to before `last` on top of those before them gives what `paint` does, without opacity.
    std::size_t stepCount() const;
    void paintSteps(QPainter& painter, std::size_t first, std::size_t last) const;

private:
    struct Fill {
        QPainterPath path;
        QBrush brush;
    };

    using Part = std::variant<Fill, Stroke, BitmapCells>;

    static std::size_t stepsOf(const Part& part);
    static void paintPart(const Part& part, QPainter& painter);
    static void paintFill(const Fill& fill, QPainter& painter);

    void beginBrush(QBrush brush);
    void addFigure(const QPainterPath& figure);
    void strokeSegment(QPointF from, QPointF to);
    Fill& currentFill();
    void cover(const QRectF& area);

    Node& owner_;
    std::vector<Part> parts_;
    QRectF bounds_;
    QPointF pen_;
    std::optional<QBrush> brush_;
    std::optional<Stroke> lineStyle_; ///< An empty stroke, copied whenever a new one begins.
    std::optional<std::size_t> openFill_;
    std::optional<std::size_t> openStroke_;
};

} // namespace velquo
