/*
 * Paints a tree of nodes from bottom to top into one image, limited to a pixel area. `paintNode`
 * deals with masks and filters, `paintWindowed` with the clip window, and `paintInside` chooses
 * between the bitmap cache and painting content and children directly. What cannot be done by
 * clipping is painted by a nested renderer into a layer, which `blend` then puts in place. Device
 * coordinates are shared by all these renderers; `place` and `setArea` subtract the origin of the
 * image at hand. A method that narrows the area must restore it, because siblings are painted with
 * the same renderer.
 */
#include "platform/display/Renderer.h"

#include "platform/display/BitmapCache.h"
#include "platform/display/Geometry.h"
#include "platform/display/Node.h"
#include "platform/display/StepRange.h"

namespace velquo {
namespace {

// The outlines are in device coordinates. Their colour is of no account, since `keepWithin` reads
// only the opacity; smoothed edges give the cut soft borders.
QImage paintSilhouette(const std::vector<QPainterPath>& outlines, QRect area) {
    QImage image = Renderer::makeLayer(area.size());
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    for (const QPainterPath& outline : outlines)
        painter.fillPath(outline, Qt::black);
    painter.end();
    return image;
}

void keepWithin(QImage& layer, const QImage& mask) {
    QPainter painter{&layer};
    // Multiplies each layer pixel by the opacity of the mask pixel at the same place, so both
    // images must start at the same device pixel.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
}

} // namespace

Renderer::Renderer(QImage& image, QPoint origin, QRect area, QRect stageArea)
    : painter_(&image), origin_(origin), stageArea_(stageArea) {
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setArea(area);
}

QImage Renderer::makeLayer(QSize size) {
    QImage layer{size, QImage::Format_ARGB32_Premultiplied};
    layer.fill(Qt::transparent);
    return layer;
}

QRect Renderer::pixelsOf(const QRectF& deviceArea) {
    // Bounds the area before it becomes integers, which a huge scale could overflow.
    const QRectF limit = grown(QRectF{}, MAX_COORDINATE);
    // The margin takes in smoothed edges: 10 to 20 becomes 8.5 to 21.5 and then pixels 8 to 22. An
    // empty area stays empty instead of growing to a few pixels.
    return deviceArea.isEmpty() ? QRect{} : (grown(deviceArea, 1.5) & limit).toAlignedRect();
}

void Renderer::paintInside(const Node& node, const QTransform& toDevice, double opacity) {
    // An empty stage area turns caches off; `paintWithEffects` relies on this for layers with a
    // blur.
    if (node.cache_ && !stageArea_.isEmpty()) {
        paintCached(node, toDevice, opacity);
        return;
    }
    paintUncached(node, toDevice, opacity, std::nullopt);
}

void Renderer::paintOnBackground(const Node& root, QColor background) {
    if (root.cache_ && !stageArea_.isEmpty()) {
        fillArea(background);
        paintCached(root, {}, 1);
        return;
    }
    // The background is passed on rather than filled here, so that pixels under an opaque picture
    // need not be filled first.
    paintUncached(root, {}, 1, background);
}

void Renderer::paintUncached(const Node& node, const QTransform& toDevice, double opacity,
                             std::optional<QColor> background) {
    // What an opaque child hides need not be painted.
    const auto cover = topHidingChild(node.children(), toDevice, opacity);
    // When a child hides the whole area, the background, the node's own content and the children
    // below that child are all left out. Otherwise painting starts at child 0.
    if (!cover) {
        if (background)
            fillAround(*background, coveredPart(node.children(), toDevice, opacity));
        paintContent(node, toDevice, opacity);
    }
    paintChildren(node.children().subspan(cover.value_or(0)), toDevice, opacity);
}

std::optional<std::size_t> Renderer::topHidingChild(Nodes children, const QTransform& toDevice, double opacity) const {
    // Searches from the top, as the highest hiding child saves the most. The test lowers the index
    // after comparing, so an unsigned 0 ends the loop without wrapping.
    for (std::size_t index = children.size(); index-- > 0;) {
        if (hides(*children[index], toDevice, opacity))
            return index;
    }
    return {};
}

bool Renderer::hasNoEffects(const Node& node) {
    return node.filters_.empty() && !node.mask_ && !node.clipWindow_;
}

bool Renderer::isShownUnblended(const Node& node, double opacity) {
    return node.isShown() && opacity * node.alpha_ >= 1 && hasNoEffects(node);
}

/// A picture is placed on whole pixels, which may move it by half a pixel.
QRectF Renderer::surelyOpaqueArea(const Node& node, const QTransform& toDevice) {
    return node.isOpaque() ? grown(toDevice.mapRect(node.contentBounds()), -1) : QRectF{};
}

/// Only pictures without transparency hide what lies beneath, upright and unblended, and the nodes that hold them.
bool Renderer::hides(const Node& node, const QTransform& parentToDevice, double opacity) const {
    if (!isShownUnblended(node, opacity))
        return false;
    const QRectF area{area_};
    // The extent takes in all that the node can paint, so one that falls short of the area rules
    // out the whole branch without a look at its children.
    if (!parentToDevice.mapRect(node.extent()).contains(area))
        return false;
    const QTransform toDevice = node.transform() * parentToDevice;
    // The mapped box of a turned picture is larger than the picture and would claim corners that
    // it leaves bare.
    if (toDevice.isRotating())
        return false;
    if (surelyOpaqueArea(node, toDevice).contains(area))
        return true;
    // The children of a bitmap cache are many and seldom opaque.
    return !node.cache_ && topHidingChild(node.children(), toDevice, 1).has_value();
}

/// Where a picture without transparency lies over most of the area, as `hides` finds one over all of it. Only the
/// nodes that reach over most of it can hold one, so that a painting looks at few nodes.
std::optional<QRect> Renderer::coveredPart(Nodes children, const QTransform& toDevice, double opacity) const {
    const QRectF area{area_};
    // More than half: for an area of 100 by 100 pixels, over 5,000 of them.
    const auto coversMost = [&](const QRectF& part) { return surface(part & area) * 2 > surface(area); };
    for (std::size_t index = children.size(); index-- > 0;) {
        const Node& child = *children[index];
        if (!isShownUnblended(child, opacity) || !coversMost(toDevice.mapRect(child.extent())))
            continue;
        const QTransform childToDevice = child.transform() * toDevice;
        if (childToDevice.isRotating())
            continue;
        // Rounds inwards, and the second corner of a `QRect` is inclusive: 2.3 to 9.8 gives pixels
        // 3 to 8. One pixel too many would keep the background from being filled where the picture
        // does not fully cover it.
        if (const QRectF inside = surelyOpaqueArea(child, childToDevice); !inside.isEmpty()) {
            // Only the pixels that lie wholly inside.
            const QRect pixels{
                QPoint{static_cast<int>(std::ceil(inside.left())), static_cast<int>(std::ceil(inside.top()))},
                QPoint{static_cast<int>(std::floor(inside.right())) - 1,
                       static_cast<int>(std::floor(inside.bottom())) - 1}};
            if (coversMost(QRectF{pixels}))
                return pixels & area_;
        }
        if (!child.cache_) {
            if (const auto part = coveredPart(child.children(), childToDevice, 1))
                return part;
        }
    }
    return {};
}

void Renderer::fillAround(QColor color, std::optional<QRect> covered) {
    fillRegion(covered ? QRegion{area_}.subtracted(*covered) : QRegion{area_}, color);
}

void Renderer::paintContent(const Node& node, const QTransform& toDevice, double opacity) {
    if (!pixelsOf(toDevice.mapRect(node.contentBounds())).intersects(area_))
        return;
    place(toDevice, opacity);
    node.paintContent(painter_);
}

void Renderer::paintChildren(Nodes children, const QTransform& toDevice, double opacity) {
    // A scale of 0 leaves nothing to see and has no inverse for the next step.
    if (children.empty() || area_.isEmpty() || !toDevice.isInvertible())
        return;
    // The area is mapped back once, so that each child's extent can be compared as it stands, in
    // this node's coordinates.
    const QRectF localArea = toDevice.inverted().mapRect(QRectF{pixelsOf(area_)});
    for (const auto& child : children) {
        if (child->isShown() && child->extent().intersects(localArea) && child->alpha_ > 0)
            paintNode(*child, toDevice, opacity * child->alpha_);
    }
}

void Renderer::paintNode(const Node& node, const QTransform& parentToDevice, double opacity) {
    const QRect outerArea = area_;
    const auto maskRectangle = rectangleOfMask(node, parentToDevice);
    // A mask that is one upright rectangle becomes a plain clip, which spares the layer.
    if (maskRectangle)
        setArea(area_ & *maskRectangle);
    if (!node.filters_.empty() || (node.mask_ && !maskRectangle))
        paintWithEffects(node, parentToDevice, opacity);
    else
        paintWindowed(node, node.transform() * parentToDevice, opacity);
    setArea(outerArea);
}

void Renderer::paintWindowed(const Node& node, const QTransform& toDevice, double opacity) {
    if (!node.clipWindow_) {
        paintInside(node, toDevice, opacity);
    } else if (toDevice.isRotating()) {
        paintThroughTurnedWindow(node, toDevice, opacity);
    } else {
        const QRect outerArea = area_;
        // An upright window is cut at whole pixels. A turned one cannot be a pixel rectangle and
        // needs the layer.
        setArea(area_ & drawable(toDevice.mapRect(*node.clipWindow_)).toRect());
        paintInside(node, toDevice, opacity);
        setArea(outerArea);
    }
}

void Renderer::paintThroughTurnedWindow(const Node& node, const QTransform& toDevice, double opacity) {
    const QRect area = area_ & pixelsOf(toDevice.mapRect(*node.clipWindow_));
    if (area.isEmpty())
        return;
    QPainterPath window;
    window.addRect(*node.clipWindow_);
    QImage layer = makeLayer(area.size());
    // Painted without the opacity, which `blend` applies to the finished layer; using it in both
    // places would count it twice.
    Renderer{layer, area.topLeft(), area, stageArea_}.paintInside(node, toDevice);
    keepWithin(layer, paintSilhouette({toDevice.map(window)}, area));
    blend(layer, area.topLeft(), opacity);
}

void Renderer::paintWithEffects(const Node& node, const QTransform& parentToDevice, double opacity) {
    const QRect wanted = area_ & pixelsOf(parentToDevice.mapRect(node.extent()));
    if (wanted.isEmpty())
        return;
    // A blur draws on pixels round the wanted ones.
    const double scale = std::sqrt(std::abs(parentToDevice.determinant()));
    const QSizeF reach = filterReach(node.filters_) * scale;
    const QRect area = grown(wanted, reach.width(), reach.height()).toAlignedRect();

    QImage layer = makeLayer(area.size());
    // Caches end at the stage's edge, where a blur does not.
    const QRect cachedArea = reach.isNull() ? stageArea_ : QRect{};
    Renderer{layer, area.topLeft(), area, cachedArea}.paintWindowed(node, node.transform() * parentToDevice, 1);
    // Filters run in their listed order and the mask comes last, so that a blur cannot spill past
    // the mask. `Node::visiblePartInParent` reckons the extent in the same order.
    for (const Filter& filter : node.filters_)
        applyFilter(layer, filter, scale);
    if (node.mask_)
        keepWithin(layer, paintMask(node, parentToDevice, area));
    // The clip is still the outer area, so the extra pixels round it that fed the blur do not
    // show.
    blend(layer, area.topLeft(), opacity);
}

QImage Renderer::paintMask(const Node& node, const QTransform& parentToDevice, QRect area) {
    const QTransform toDevice = node.maskToParent() * parentToDevice;
    if (node.maskMode_ == MaskMode::SHAPE) {
        std::vector<QPainterPath> outlines;
        collectOutlines(*node.mask_, toDevice, outlines);
        return paintSilhouette(outlines, area);
    }
    QImage image = makeLayer(area.size());
    // The mask is painted directly, as `paintChildren` passes over it for not being shown. Its own
    // opacity counts towards how much it lets through.
    Renderer{image, area.topLeft(), area}.paintWindowed(*node.mask_, toDevice, node.mask_->alpha_);
    return image;
}

/// Most masks are one upright rectangle, which needs no layer.
std::optional<QRect> Renderer::rectangleOfMask(const Node& node, const QTransform& parentToDevice) {
    if (!node.mask_ || node.maskMode_ != MaskMode::SHAPE)
        return {};
    std::vector<QPainterPath> outlines;
    collectOutlines(*node.mask_, node.maskToParent() * parentToDevice, outlines);
    // No outline at all also ends here. Such a mask goes through a layer with an empty silhouette,
    // which lets nothing show.
    if (outlines.size() != 1 || !isUprightRectangle(outlines.front()))
        return {};
    return drawable(outlines.front().controlPointRect()).toRect();
}

// Hidden children add no figures. The starting node is not tested, because a node in use as a mask
// never counts as shown.
void Renderer::collectOutlines(const Node& node, const QTransform& toDevice, std::vector<QPainterPath>& outlines) {
    for (const QPainterPath& outline : node.contentOutlines())
        outlines.push_back(toDevice.map(outline));
    for (const auto& child : node.children()) {
        if (child->isShown())
            collectOutlines(*child, child->transform() * toDevice, outlines);
    }
}

void Renderer::paintCached(const Node& node, const QTransform& toDevice, double opacity) {
    BitmapCache& cache = *node.cache_;
    // Must come first, since the image, its position and the live children are read from the
    // refreshed cache. The live children are then painted on top of the image.
    cache.refresh(node, toDevice, stageArea_);
    blend(cache.image(), cache.position(), opacity);
    paintChildren(cache.liveChildren(node.children()), toDevice, opacity);
}

bool Renderer::paintsInSteps(const Node& node) {
    // A node with effects, a cache or partial opacity is painted in one go, and so counts as a
    // single step.
    return hasNoEffects(node) && !node.cache_ && node.alpha_ == 1;
}

std::size_t Renderer::stepsOf(const Node& node) {
    if (!node.isShown() || node.alpha_ <= 0)
        return 0;
    if (!paintsInSteps(node))
        return 1;
    // With 1 step of its own and plain children of 3 and 1 steps, a node has 5. `paintSteps` must
    // hand them out in this same order, content first and then children from the bottom up, or
    // steps would be missed or painted twice.
    std::size_t steps = node.contentSteps();
    for (const auto& child : node.children())
        steps += stepsOf(*child);
    return steps;
}

void Renderer::paintSteps(const Node& node, const QTransform& parentToDevice, std::size_t first, std::size_t last) {
    if (!paintsInSteps(node)) {
        // The single step is number 0, so it is painted only by the range that starts there.
        if (first == 0 && last > 0 && stepsOf(node) > 0)
            paintNode(node, parentToDevice, node.alpha_);
        return;
    }
    const QTransform toDevice = node.transform() * parentToDevice;
    if (!toDevice.isInvertible())
        return;
    // Each part is counted from its owner's first step. With 1 own step and children of 3 and 1,
    // the range 2 to 5 skips the content, gives the first child its steps 1 to 3 and the second
    // its step 0.
    StepRange range{first, last};
    if (const auto steps = range.nextPart(node.contentSteps()))
        paintContentSteps(node, toDevice, steps->first(), steps->last());
    for (const auto& child : node.children()) {
        if (range.isEmpty())
            return;
        if (const auto steps = range.nextPart(stepsOf(*child)))
            paintSteps(*child, toDevice, steps->first(), steps->last());
    }
}

void Renderer::paintContentSteps(const Node& node, const QTransform& toDevice, std::size_t first, std::size_t last) {
    if (!pixelsOf(toDevice.mapRect(node.contentBounds())).intersects(area_))
        return;
    place(toDevice, 1);
    node.paintContentSteps(painter_, first, last);
}

void Renderer::blend(const QImage& layer, QPoint position, double opacity) {
    place({}, opacity);
    painter_.drawImage(position, layer);
}

void Renderer::replaceArea(const QImage& layer, QPoint position) {
    place({}, 1);
    // Replaces the pixels, transparent ones included, where normal blending would let the old ones
    // show through.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(position, layer);
    // `blend` and `paintContent` count on finding this mode.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Renderer::place(const QTransform& toDevice, double opacity) {
    // With an origin of (100, 50), device pixel (100, 50) falls on image pixel (0, 0).
    painter_.setTransform(toDevice * QTransform::fromTranslate(-origin_.x(), -origin_.y()));
    painter_.setOpacity(opacity);
}

void Renderer::setArea(QRect area) {
    if (std::exchange(area_, area) == area)
        return;
    // Qt reads a clip rectangle in the current transform, which may be left over from the last
    // node. The transform is lost here, so each drawing has to call `place` first.
    painter_.resetTransform();
    painter_.setClipRect(area.translated(-origin_));
}

void Renderer::fillArea(QColor color) {
    fillRegion(QRegion{area_}, color);
}

void Renderer::fillRegion(const QRegion& region, QColor color) {
    place({}, 1);
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    // The clip applies as well, so parts of the region outside the area stay untouched.
    for (const QRect& part : region)
        painter_.fillRect(part, color);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace velquo
