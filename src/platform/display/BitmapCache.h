#pragma once

#include "platform/display/Damage.h"

#include <QImage>
#include <QTransform>

#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace velquo {

class Node;
class Renderer;
class TurnBudget;

/// The painted pixels of a node's own content and its lower children, as they lie on the stage, kept up to date as
/// the node and its children change.
///
/// A costly child may be taken in over several turns: the image then also holds the first steps of the child above
/// those that it holds whole. Areas that go stale beneath other children meanwhile are painted again by turns too,
/// into a layer that replaces them once done, so that the screen shows them as they were until then.
class BitmapCache {
public:
    using Nodes = std::span<const std::shared_ptr<Node>>;

    /// What bringing the cache up to date did that its node's damage does not tell.
    struct Progress {
        bool holdsAll = true; ///< Every child that is not live is in the image.
        Damage painted;       ///< Where it took in children by turns, in device space.
    };

    // What happens to the node. Areas are in its own coordinates.

    void contentChanged(const QRectF& area) { stale_.add(area); }
    void childInserted(std::size_t index);
    void childRemoved(std::size_t index, const QRectF& covered);
    void childChanged(std::size_t index, const Damage& damage);
    /// The topmost child is changing: one that paints quickly is left out of the image and painted live, and a costly
    /// one is taken in again, as a new child is.
    void topChildChanges(std::size_t index, const Node& child, const QRectF& covered);
    /// Drops the image and all that it holds, as when the node is hidden or leaves the stage.
    void clear() { *this = {}; }
    /// Whoever takes in the children by turns is gone, so the next painting of the stage takes in the rest. Whether
    /// anyone was.
    bool stopTakingIn() { return std::exchange(takingIn_, false); }

    /// Brings the image up to date as painting the stage would, without painting anything else. With a budget it
    /// takes in new children step by step while the budget lasts, and leaves the rest for later calls.
    Progress refresh(const Node& node, const QTransform& toDevice, QRect stageArea, const TurnBudget* budget = nullptr);

    const QImage& image() const { return image_; }
    /// Where the image lies in device space.
    QPoint position() const { return area_.topLeft(); }
    /// Those of the node's children that are painted over the image. Children that are being taken in by turns show as
    /// far as they are taken in, and those above them not yet.
    Nodes liveChildren(Nodes children) const;

private:
    /// Stale areas painted again over turns.
    struct Repaint {
        /// Starts again with the areas that an earlier one had yet to replace, since what it painted may have changed.
        Repaint(const std::optional<Repaint>& earlier, const Damage& stale);

        Damage areas; ///< In device space, within the image.
        QImage layer;
        QRect pixels;         ///< Where the layer lies in device space.
        std::size_t part = 0; ///< The node's own content, then each held child, then the held steps of the next.
        std::size_t step = 0; ///< The next step of that part.
    };

    bool holdsPartOfNextChild() const { return stepsOfNextChild_ > 0; }
    /// Its steps may no longer be the child's first ones, or lie right above the held children.
    void dropPartOfNextChild();

    /// What one refresh works with.
    struct Pass;

    /// Whether it had to start afresh, holding nothing, to cover the needed area as placed by `toDevice`.
    bool fit(QRect needed, QRect stageArea, const QTransform& toDevice);
    void addStalePixels(Damage& stale, const QTransform& toDevice);
    void paintAgain(const Pass& pass, const Damage& stale) const;
    void takeInAtOnce(const Pass& pass);
    Progress takeInByTurns(const Pass& pass, const TurnBudget& budget);
    /// Whether the repaint is done and has replaced its areas.
    bool repaintByTurns(const Pass& pass, const TurnBudget& budget, Progress& progress);
    /// Whether all steps of the repaint are in its layer.
    bool paintRepaintSteps(const Pass& pass, const TurnBudget& budget);
    /// The node's own content, or the child that the part paints.
    const Node* nodeOfPart(const Pass& pass, std::size_t part) const;
    std::size_t stepsOfPart(const Pass& pass, std::size_t part) const;
    void takeInChildrenByTurns(const Pass& pass, const TurnBudget& budget, Progress& progress);

    QImage image_;
    QRect area_;                  ///< Where the image lies in device space.
    QTransform transform_;        ///< From the node to the device, when the image was painted.
    std::size_t childCount_ = 0;  ///< How many children, from the bottom, the image holds.
    Damage stale_;                ///< What is out of date in the image, in the node's coordinates.
    bool topChildIsLive_ = false; ///< The topmost child is changing, so it is left out of the image.

    std::size_t stepsOfNextChild_ = 0; ///< How many steps of the child above the held ones the image holds.
    QRectF nextChildCovered_;          ///< Where those steps may have painted, in the node's coordinates.
    /// Whoever takes in the next child by turns is not done; until then painting the stage leaves it as it is.
    bool takingIn_ = false;
    /// The children below this one were left waiting by the last turn, so the stage has heard of them already.
    std::size_t waitingChildren_ = 0;
    std::optional<Repaint> repaint_;
};

} // namespace velquo
