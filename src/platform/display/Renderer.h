#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velquo {

class Node;

/// Paints nodes into one area of an image, skipping those that lie outside it.
///
/// Transforms and areas are in device space: the stage's pixels, or those of the bitmap drawn into. An image may be a
/// layer that covers only a part of that space.
class Renderer {
public:
    /// `origin` is where the image lies. Bitmap caches are used only when given `stageArea`, to which they are cut.
    Renderer(QImage& image, QPoint origin, QRect area, QRect stageArea = {});

    /// Paints the node's content and children, without its own placing and effects.
    void paintInside(const Node& node, const QTransform& toDevice, double opacity = 1);
    /// Fills the area with `background` and paints the root over it; neither the fill nor the root's content is
    /// painted where an opaque child hides all of the area.
    void paintOnBackground(const Node& root, QColor background);

    /// Replaces the pixels of the area.
    void fillArea(QColor color);

    /// The pixels that painting the area may touch, soft edges and hairlines included.
    static QRect pixelsOf(const QRectF& deviceArea);

    /// A transparent image to paint into.
    static QImage makeLayer(QSize size);

    // For a bitmap cache, which paints its image part by part

    using Nodes = std::span<const std::shared_ptr<Node>>;

    /// Cuts painting to the area, within that of the image.
    void setArea(QRect area);
    void paintContent(const Node& node, const QTransform& toDevice, double opacity);
    void paintChildren(Nodes children, const QTransform& toDevice, double opacity);
    /// Replaces the pixels of the area with those of the layer, which lies at `position`.
    void replaceArea(const QImage& layer, QPoint position);

    /// A node with effects of its own, or hidden, is painted in one step or none.
    static std::size_t stepsOf(const Node& node);
    /// Paints steps `first` to before `last` of the node, at full opacity, as `paintNode` would paint all of them.
    void paintSteps(const Node& node, const QTransform& parentToDevice, std::size_t first, std::size_t last);
    void paintContentSteps(const Node& node, const QTransform& toDevice, std::size_t first, std::size_t last);

private:
    static bool paintsInSteps(const Node& node);
    void paintNode(const Node& node, const QTransform& parentToDevice, double opacity);
    void paintWithEffects(const Node& node, const QTransform& parentToDevice, double opacity);
    void paintWindowed(const Node& node, const QTransform& toDevice, double opacity);
    void paintThroughTurnedWindow(const Node& node, const QTransform& toDevice, double opacity);
    void paintCached(const Node& node, const QTransform& toDevice, double opacity);
    /// Paints the node as it is, filling the area with `background` first where no child hides it.
    void paintUncached(const Node& node, const QTransform& toDevice, double opacity, std::optional<QColor> background);
    std::optional<std::size_t> topHidingChild(Nodes children, const QTransform& toDevice, double opacity) const;
    static bool hasNoEffects(const Node& node);
    static bool isShownUnblended(const Node& node, double opacity);
    /// Empty unless the node's content is a picture without transparency.
    static QRectF surelyOpaqueArea(const Node& node, const QTransform& toDevice);
    bool hides(const Node& node, const QTransform& parentToDevice, double opacity) const;
    std::optional<QRect> coveredPart(Nodes children, const QTransform& toDevice, double opacity) const;
    /// Fills the area but for what is covered, which is painted over anyway.
    void fillAround(QColor color, std::optional<QRect> covered);
    void fillRegion(const QRegion& region, QColor color);
    void blend(const QImage& layer, QPoint position, double opacity);
    void place(const QTransform& toDevice, double opacity);

    static QImage paintMask(const Node& node, const QTransform& parentToDevice, QRect area);
    static std::optional<QRect> rectangleOfMask(const Node& node, const QTransform& parentToDevice);
    static void collectOutlines(const Node& node, const QTransform& toDevice, std::vector<QPainterPath>& outlines);

    QPainter painter_;
    QPoint origin_;
    QRect area_;
    QRect stageArea_;
};

} // namespace velquo
