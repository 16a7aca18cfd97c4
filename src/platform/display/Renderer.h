#pragma once

#include "platform/display/Damage.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velquo {

struct BitmapCache;
class Node;
class TurnBudget;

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

    /// Whether the node is painted in few enough steps to be painted live, on every painting of its area.
    static bool paintsQuickly(const Node& node);

    /// What bringing a bitmap cache up to date did that its node's damage does not tell.
    struct CacheProgress {
        bool holdsAll = true; ///< Every child that is not live is in the image.
        Damage painted;       ///< Where it took in children by turns, in device space.
    };

    /// Brings the node's bitmap cache up to date as painting the stage would, without painting anything else. With a
    /// budget it takes in new children step by step while the budget lasts, and leaves the rest for later calls.
    static CacheProgress refreshCache(const Node& node, const QTransform& toDevice, QRect stageArea,
                                      const TurnBudget* budget = nullptr);

private:
    using Nodes = std::span<const std::shared_ptr<Node>>;

    /// A node with effects of its own, or hidden, is painted in one step or none.
    static std::size_t stepsOf(const Node& node);
    static bool paintsInSteps(const Node& node);
    /// Paints steps `first` to before `last` of the node, at full opacity, as `paintNode` would paint all of them.
    void paintSteps(const Node& node, const QTransform& parentToDevice, std::size_t first, std::size_t last);
    void paintContentSteps(const Node& node, const QTransform& toDevice, std::size_t first, std::size_t last);
    void repaintAtOnce(const Node& node, const BitmapCache& cache, Nodes settled, const QTransform& toDevice,
                       const Damage& stale);
    /// Whether the repaint is done and has replaced its areas.
    bool repaintByTurns(const Node& node, BitmapCache& cache, Nodes settled, const QTransform& toDevice,
                        const TurnBudget& budget, CacheProgress& progress);
    /// Whether all steps of the repaint are in its layer.
    bool paintRepaintSteps(const Node& node, BitmapCache& cache, Nodes settled, const QTransform& toDevice,
                           const TurnBudget& budget);
    void takeInChildren(BitmapCache& cache, Nodes settled, const QTransform& toDevice);
    void takeInChildrenByTurns(BitmapCache& cache, Nodes settled, const QTransform& toDevice, const TurnBudget& budget,
                               CacheProgress& progress);

    void paintNode(const Node& node, const QTransform& parentToDevice, double opacity);
    void paintWithEffects(const Node& node, const QTransform& parentToDevice, double opacity);
    void paintWindowed(const Node& node, const QTransform& toDevice, double opacity);
    void paintThroughTurnedWindow(const Node& node, const QTransform& toDevice, double opacity);
    void paintContent(const Node& node, const QTransform& toDevice, double opacity);
    void paintChildren(Nodes children, const QTransform& toDevice, double opacity);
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
    void setArea(QRect area);

    static QImage paintMask(const Node& node, const QTransform& parentToDevice, QRect area);
    static std::optional<QRect> rectangleOfMask(const Node& node, const QTransform& parentToDevice);
    static void collectOutlines(const Node& node, const QTransform& toDevice, std::vector<QPainterPath>& outlines);

    QPainter painter_;
    QPoint origin_;
    QRect area_;
    QRect stageArea_;
};

} // namespace velquo
