#pragma once

#include "platform/display/Damage.h"

#include <QImage>
#include <QTransform>

#include <optional>

namespace velquo {

/// The painted pixels of a node's own content and its lower children, as they lie on the stage.
///
/// A costly child may be taken in over several turns: the image then also holds the first steps of the child above
/// those that it holds whole.
struct BitmapCache {
    QImage image;
    QRect area;                  ///< Where the image lies on the stage.
    QTransform transform;        ///< From the node to the stage, when the image was painted.
    std::size_t childCount = 0;  ///< How many children, from the bottom, the image holds.
    Damage stale;                ///< What is out of date in the image, in the node's coordinates.
    bool topChildIsLive = false; ///< The topmost child is changing, so it is left out of the image.

    std::size_t stepsOfNextChild = 0; ///< How many steps of the child above the held ones the image holds.
    QRectF nextChildCovered;          ///< Where those steps may have painted, in the node's coordinates.
    /// Whoever takes in the next child by turns is not done; until then painting the stage leaves it as it is.
    bool takingIn = false;
    /// The children below this one were left waiting by the last turn, so the stage has heard of them already.
    std::size_t waitingChildren = 0;

    /// Stale areas painted again over turns into a layer of their own, which replaces them in the image once done, so
    /// that the screen shows them as they were until then.
    struct Repaint {
        Damage areas; ///< In device space, within the image.
        QImage layer;
        QRect pixels;         ///< Where the layer lies in device space.
        std::size_t part = 0; ///< The node's own content, then each held child, then the held steps of the next.
        std::size_t step = 0; ///< The next step of that part.
    };
    std::optional<Repaint> repaint;

    bool holdsPartOfNextChild() const { return stepsOfNextChild > 0; }

    /// Starts the repaint again, since what it painted may have changed, with the areas that it had yet to replace.
    void repaintByTurns(const Damage& areas) {
        Repaint fresh;
        if (repaint)
            fresh.areas = repaint->areas;
        fresh.areas.add(areas);
        for (const QRectF& area : fresh.areas)
            fresh.pixels |= area.toRect();
        fresh.layer = QImage{fresh.pixels.size(), QImage::Format_ARGB32_Premultiplied};
        fresh.layer.fill(Qt::transparent);
        repaint = std::move(fresh);
    }

    void childInserted(std::size_t index) {
        if (index < waitingChildren)
            ++waitingChildren;
        if (index < childCount)
            ++childCount;
        else if (index == childCount)
            dropPartOfNextChild();
        topChildIsLive = false;
    }

    void childRemoved(std::size_t index, const QRectF& covered) {
        if (index < childCount) {
            --childCount;
            stale.add(covered);
        } else if (index == childCount) {
            dropPartOfNextChild();
        }
        topChildIsLive = false;
    }

    void childChanged(std::size_t index, const Damage& damage) {
        if (index < childCount)
            stale.add(damage);
        else if (index == childCount)
            dropPartOfNextChild();
    }

    void liftTopChild(std::size_t index, const QRectF& covered) {
        childRemoved(index, covered);
        topChildIsLive = true;
    }

    /// Its steps may no longer be the child's first ones, or lie right above the held children.
    void dropPartOfNextChild() {
        if (!holdsPartOfNextChild())
            return;
        stale.add(nextChildCovered);
        stepsOfNextChild = 0;
    }
};

} // namespace velquo
