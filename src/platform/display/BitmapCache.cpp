/*
 * Keeps a picture of a node's own content and its lower children current by painting again just
 * what changed. Between paintings, change reports gather stale areas in the node's coordinates and
 * shift the count of held children. `refresh` then fits the image to the needed pixels, turns the
 * stale areas into device pixels, paints those again from the bottom up and takes in the settled
 * children above, at once or in budgeted steps. The held children are one run from the bottom,
 * perhaps with the first steps of the next on top, and both the counts and the painting rely on
 * that order.
 */
#include "platform/display/BitmapCache.h"

#include "platform/display/Node.h"
#include "platform/display/Renderer.h"
#include "platform/events/TurnBudget.h"

namespace velquo {
namespace {

/// As many runs of a thin line as a hand draws in a minute.
constexpr std::size_t MAX_LIVE_STEPS = 64;

} // namespace

// Its references and its span point to what one `refresh` call works with, partly to locals there,
// so it must not outlive that call.
struct BitmapCache::Pass {
    const Node& node;
    const QTransform& toDevice;
    QRect stageArea;
    Nodes settled;      ///< The children that the image is to hold.
    Renderer& renderer; ///< Paints into the image.
};

void BitmapCache::childInserted(std::size_t index) {
    if (index < waitingChildren_)
        ++waitingChildren_;
    // A child put among the held ones counts as held at once. Taking in starts above them, so its
    // pixels reach the image through stale areas alone.
    if (index < childCount_)
        ++childCount_;
    else if (index == childCount_)
        dropPartOfNextChild();
    topChildIsLive_ = false;
}

void BitmapCache::childRemoved(std::size_t index, const QRectF& covered) {
    if (index < childCount_) {
        --childCount_;
        stale_.add(covered);
    } else if (index == childCount_) {
        dropPartOfNextChild();
    }
    topChildIsLive_ = false;
}

void BitmapCache::childChanged(std::size_t index, const Damage& damage) {
    if (index < childCount_)
        stale_.add(damage);
    else if (index == childCount_)
        dropPartOfNextChild();
}

void BitmapCache::topChildChanges(std::size_t index, const Node& child, const QRectF& covered) {
    childRemoved(index, covered);
    // This must follow `childRemoved`, which resets the flag. A child of 64 steps is painted live,
    // one of 65 is taken in again.
    topChildIsLive_ = Renderer::stepsOf(child) <= MAX_LIVE_STEPS;
}

void BitmapCache::dropPartOfNextChild() {
    if (!holdsPartOfNextChild())
        return;
    stale_.add(nextChildCovered_);
    stepsOfNextChild_ = 0;
}

BitmapCache::Nodes BitmapCache::liveChildren(Nodes children) const {
    // With five children of which three are held, the upper two are painted over the image.
    if (!takingIn_)
        return children.subspan(childCount_);
    return topChildIsLive_ ? children.last(1) : Nodes{};
}

BitmapCache::Progress BitmapCache::refresh(const Node& node, const QTransform& toDevice, QRect stageArea,
                                           const TurnBudget* budget) {
    // Qt applies the left factor first: the node's own transform is undone on its extent before
    // `toDevice` places it.
    const QRect needed =
        Renderer::pixelsOf((node.transform().inverted() * toDevice).mapRect(node.extent())) & stageArea;
    if (needed.isEmpty()) {
        takingIn_ = false;
        return {};
    }
    // Fitting comes first, because the stale areas are cut to the `area_` that it sets.
    const bool rebuilt = fit(needed, stageArea, toDevice);
    Damage stale;
    if (rebuilt)
        stale.add(area_);
    addStalePixels(stale, toDevice);
    const auto children = node.children();
    const Nodes settled = children.first(children.size() - (topChildIsLive_ ? 1 : 0));
    if (stale.isEmpty() && !repaint_ && childCount_ == settled.size()) {
        takingIn_ = false;
        waitingChildren_ = 0;
        return {};
    }

    // What is painted again beneath other children waits for whoever works by turns, and shows once it is done.
    if (!rebuilt && (budget || takingIn_)) {
        // The new repaint is built from the old one before it takes its place. Emptying `stale`
        // leaves `paintAgain` nothing to do, so the old pixels stay for now.
        if (!stale.isEmpty())
            repaint_ = Repaint{repaint_, std::exchange(stale, {})};
    } else if (repaint_) {
        // Painting at once also settles what a repaint by turns had left undone.
        stale.add(repaint_->areas);
        repaint_.reset();
    }
    Renderer renderer{image_, area_.topLeft(), area_, stageArea};
    const Pass pass{
        .node = node, .toDevice = toDevice, .stageArea = stageArea, .settled = settled, .renderer = renderer};
    paintAgain(pass, stale);
    if (budget)
        return takeInByTurns(pass, *budget);
    if (takingIn_)
        return {.holdsAll = false, .painted = {}};
    takeInAtOnce(pass);
    return {};
}

bool BitmapCache::fit(QRect needed, QRect stageArea, const QTransform& toDevice) {
    const bool moved = image_.isNull() || transform_ != toDevice;
    if (!moved && area_.contains(needed))
        return false;
    // Content that has outgrown its image tends to go on growing.
    area_ = moved ? needed : stageArea;
    // A new QImage has undefined pixels; `refresh` marks the whole area stale, so that
    // `paintAgain` clears it before anything is painted.
    image_ = QImage{area_.size(), QImage::Format_ARGB32_Premultiplied};
    transform_ = toDevice;
    // Painting it all again at once is what a moved picture costs anyway.
    childCount_ = 0;
    stepsOfNextChild_ = 0;
    takingIn_ = false;
    repaint_.reset();
    return true;
}

void BitmapCache::addStalePixels(Damage& stale, const QTransform& toDevice) {
    for (const QRectF& area : std::exchange(stale_, {}))
        stale.add(Renderer::pixelsOf(toDevice.mapRect(area)) & area_);
}

void BitmapCache::paintAgain(const Pass& pass, const Damage& stale) const {
    Renderer& renderer = pass.renderer;
    for (const QRectF& area : stale) {
        renderer.setArea(area.toRect());
        // Translucent pixels would otherwise blend with their own older copy.
        renderer.fillArea(Qt::transparent);
        renderer.paintContent(pass.node, pass.toDevice, 1);
        renderer.paintChildren(pass.settled.first(childCount_), pass.toDevice, 1);
        // The steps already taken in are painted again too, since taking in goes on from
        // `stepsOfNextChild_` and does not come back to them.
        if (holdsPartOfNextChild())
            renderer.paintSteps(*pass.settled[childCount_], pass.toDevice, 0, stepsOfNextChild_);
    }
    // The children taken in next may paint anywhere in the image, not just in the last stale area.
    renderer.setArea(area_);
}

void BitmapCache::takeInAtOnce(const Pass& pass) {
    if (holdsPartOfNextChild()) {
        pass.renderer.paintSteps(*pass.settled[childCount_], pass.toDevice, stepsOfNextChild_, SIZE_MAX);
        ++childCount_;
        stepsOfNextChild_ = 0;
    }
    pass.renderer.paintChildren(pass.settled.subspan(childCount_), pass.toDevice, 1);
    childCount_ = pass.settled.size();
    waitingChildren_ = 0;
}

BitmapCache::Progress BitmapCache::takeInByTurns(const Pass& pass, const TurnBudget& budget) {
    Progress progress;
    // New children wait until the repaint has replaced its areas, so what the layer is to hold
    // does not grow meanwhile.
    if (repaint_ && !repaintByTurns(pass, budget, progress)) {
        takingIn_ = true;
        progress.holdsAll = false;
        return progress;
    }
    takeInChildrenByTurns(pass, budget, progress);
    return progress;
}

// The layer spans the bounding box of the areas: columns 0 to 9 and 90 to 99 need one 100 pixels
// wide, though the gap between them is neither painted nor copied back.
BitmapCache::Repaint::Repaint(const std::optional<Repaint>& earlier, const Damage& stale) {
    if (earlier)
        areas = earlier->areas;
    areas.add(stale);
    for (const QRectF& area : areas)
        pixels |= area.toRect();
    layer = Renderer::makeLayer(pixels.size());
}

bool BitmapCache::repaintByTurns(const Pass& pass, const TurnBudget& budget, Progress& progress) {
    if (!paintRepaintSteps(pass, budget))
        return false;
    // The areas are replaced together after the last step, so the image does not show a
    // half-painted layer.
    for (const QRectF& area : repaint_->areas) {
        pass.renderer.setArea(area.toRect());
        pass.renderer.replaceArea(repaint_->layer, repaint_->pixels.topLeft());
    }
    pass.renderer.setArea(area_);
    progress.painted.add(repaint_->areas);
    repaint_.reset();
    return true;
}

bool BitmapCache::paintRepaintSteps(const Pass& pass, const TurnBudget& budget) {
    Repaint& job = *repaint_;
    Renderer renderer{job.layer, job.pixels.topLeft(), job.pixels, pass.stageArea};
    // With three held children and some steps of a fourth there are five parts: 0 is the node's
    // content, 1 to 3 are the held children and 4 is the begun one.
    const std::size_t parts = 1 + childCount_ + (holdsPartOfNextChild() ? 1 : 0);
    auto steps = budget.steps();
    // Part and step live in the repaint itself, so leaving in the middle keeps the place for the
    // next turn.
    for (; job.part < parts; ++job.part, job.step = 0) {
        const Node* child = nodeOfPart(pass, job.part);
        // A child that misses the layer is passed over without spending a step of the budget.
        if (child && !Renderer::pixelsOf(pass.toDevice.mapRect(child->extent())).intersects(job.pixels))
            continue;
        for (const std::size_t partSteps = stepsOfPart(pass, job.part); job.step < partSteps; ++job.step) {
            // One step is counted once, however many areas it is painted into.
            if (!steps.next())
                return false;
            for (const QRectF& area : job.areas) {
                renderer.setArea(area.toRect());
                if (child)
                    renderer.paintSteps(*child, pass.toDevice, job.step, job.step + 1);
                else
                    renderer.paintContentSteps(pass.node, pass.toDevice, job.step, job.step + 1);
            }
        }
    }
    return true;
}

const Node* BitmapCache::nodeOfPart(const Pass& pass, std::size_t part) const {
    return part > 0 ? pass.settled[part - 1].get() : nullptr;
}

std::size_t BitmapCache::stepsOfPart(const Pass& pass, std::size_t part) const {
    if (part == 0)
        return pass.node.contentSteps();
    // The begun child gets just the steps that the image holds; with more, taking it in would
    // paint some of them twice.
    return part <= childCount_ ? Renderer::stepsOf(*pass.settled[part - 1]) : stepsOfNextChild_;
}

void BitmapCache::takeInChildrenByTurns(const Pass& pass, const TurnBudget& budget, Progress& progress) {
    // The damage of the stage tells of a child when it comes, so only those that an earlier turn left need telling.
    const std::size_t waiting = waitingChildren_;
    auto steps = budget.steps();
    for (; childCount_ < pass.settled.size(); ++childCount_, stepsOfNextChild_ = 0) {
        const Node& child = *pass.settled[childCount_];
        // The extent is noted before the first step and kept while the child is partly held, so
        // that `dropPartOfNextChild` marks the place where those steps went.
        if (!holdsPartOfNextChild())
            nextChildCovered_ = child.extent();
        const std::size_t childSteps = Renderer::stepsOf(child);
        // If four children were waiting, those at 0 to 3 are reported when steps of theirs remain,
        // and one added at 4 is not.
        if (childCount_ < waiting && stepsOfNextChild_ < childSteps)
            progress.painted.add(Renderer::pixelsOf(pass.toDevice.mapRect(nextChildCovered_)));
        for (; stepsOfNextChild_ < childSteps; ++stepsOfNextChild_) {
            if (!steps.next()) {
                takingIn_ = true;
                // The children present now will have been waiting when the next turn comes, so
                // that turn reports them.
                waitingChildren_ = pass.settled.size();
                progress.holdsAll = false;
                return;
            }
            pass.renderer.paintSteps(child, pass.toDevice, stepsOfNextChild_, stepsOfNextChild_ + 1);
        }
    }
    takingIn_ = false;
    waitingChildren_ = 0;
}

} // namespace velquo
