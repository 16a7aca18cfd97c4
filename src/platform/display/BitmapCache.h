#pragma once

#include "platform/display/Damage.h"

#include <QImage>
#include <QTransform>

namespace velquo {

/// The painted pixels of a node's own content and its lower children, as they lie on the stage.
struct BitmapCache {
    QImage image;
    QRect area;                  ///< Where the image lies on the stage.
    QTransform transform;        ///< From the node to the stage, when the image was painted.
    std::size_t childCount = 0;  ///< How many children, from the bottom, the image holds.
    Damage stale;                ///< What is out of date in the image, in the node's coordinates.
    bool topChildIsLive = false; ///< The topmost child is changing, so it is left out of the image.

    void childInserted(std::size_t index) {
        if (index < childCount)
            ++childCount;
        topChildIsLive = false;
    }

    void childRemoved(std::size_t index, const QRectF& covered) {
        if (index < childCount) {
            --childCount;
            stale.add(covered);
        }
        topChildIsLive = false;
    }

    void liftTopChild(std::size_t index, const QRectF& covered) {
        childRemoved(index, covered);
        topChildIsLive = true;
    }
};

} // namespace velquo
