/*
 * Holds a display node's place and look, and works out which areas must be painted again. Setters
 * such as `setX` and `setAlpha` go through `change`, which skips equal values and otherwise flags
 * the node and the path above it. Nothing is measured at that point. `collectDamage` later walks
 * down the flagged nodes, compares what each showed last time with what it covers now, and hands
 * the areas up in the parent's coordinates. Extents are kept between changes, so whatever alters
 * one must go through `markPath`.
 */
#include "platform/display/Node.h"

#include "platform/display/BitmapCache.h"
#include "platform/display/Color.h"
#include "platform/display/Geometry.h"
#include "platform/display/HitTest.h"
#include "platform/display/Stage.h"

#include <QPainterPath>

namespace velquo {

Node::Node() = default;

void Node::setName(QString name) {
    if (parent_)
        parent_->countName(name_, -1);
    name_ = std::move(name);
    if (parent_)
        parent_->countName(name_, 1);
}

// The mask may outlive this node and points back to it without owning it. Once released it counts
// as shown again, so it is marked for painting.
Node::~Node() {
    if (mask_) {
        mask_->maskedNode_ = nullptr;
        mask_->markChanged();
    }
}

Stage* Node::stage() const {
    const Node* root = this;
    while (root->parent_)
        root = root->parent_;
    return dynamic_cast<Stage*>(const_cast<Node*>(root));
}

bool Node::contains(const Node* node) const {
    while (node && node != this)
        node = node->parent_;
    return node != nullptr;
}

void Node::removeFromParent() {
    if (parent_)
        parent_->removeChild(shared(this));
}

EventDispatcher* Node::eventParent() const {
    return parent_;
}

template <typename T>
void Node::change(T& property, T value) {
    if (property == value)
        return;
    property = std::move(value);
    markChanged();
}

void Node::setX(double x) {
    change(position_.rx(), drawable(x));
}

void Node::setY(double y) {
    change(position_.ry(), drawable(y));
}

// Goes through the virtual setters, so that a subclass that overrides `setX` or `setY` takes part
// in this move too.
void Node::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void Node::setScaleX(double scale) {
    if (std::isfinite(scale))
        change(scaleX_, drawable(scale));
}

void Node::setScaleY(double scale) {
    if (std::isfinite(scale))
        change(scaleY_, drawable(scale));
}

void Node::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setRotation(double degrees) {
    // The remainder is taken from the nearest multiple of 360: 270 becomes -90, 180 stays 180.
    // Infinite and NaN angles become 0, whereas the scale setters ignore such values.
    change(rotation_, std::isfinite(degrees) ? std::remainder(degrees, 360) : 0);
}

void Node::setWidth(double width) {
    // Measured before scaling, so the old scale plays no part: content 50 wide set to 100 gets a
    // scale of 2. Negative widths count as 0.
    if (const double natural = localBounds().width(); natural > 0)
        setScaleX(std::max(width, 0.0) / natural);
}

void Node::setHeight(double height) {
    if (const double natural = localBounds().height(); natural > 0)
        setScaleY(std::max(height, 0.0) / natural);
}

QRectF Node::localBounds() const {
    if (clipWindow_)
        return *clipWindow_;
    QRectF box = contentBounds();
    for (const auto& child : children())
        box |= child->bounds();
    return box;
}

QTransform Node::transform() const {
    // Qt applies the last call to a point first: window offset, scale, rotation, then position.
    // With a window at (10, 20), the local point (10, 20) lands on the node's position.
    QTransform transform = QTransform::fromTranslate(x(), y());
    transform.rotate(rotation_).scale(scaleX_, scaleY_);
    if (clipWindow_)
        transform.translate(-clipWindow_->x(), -clipWindow_->y());
    return transform;
}

QTransform Node::globalTransform() const {
    return parent_ ? transform() * parent_->globalTransform() : transform();
}

QTransform Node::transformTo(const Node& space) const {
    if (&space == this)
        return {};
    // Climbing to an ancestor needs no inverse, so it works even below something scaled to 0. The
    // parent exists here, because `space` lies above this node.
    if (space.contains(this))
        return transform() * parent_->transformTo(space);
    return globalTransform() * space.globalTransform().inverted();
}

void Node::setVisible(bool visible) {
    change(visible_, visible);
}

void Node::setAlpha(double alpha) {
    change(alpha_, clampedAlpha(alpha));
}

void Node::setFilters(std::vector<Filter> filters) {
    change(filters_, std::move(filters));
}

void Node::setMask(std::shared_ptr<Node> mask, MaskMode mode) {
    if (mask && mask->contains(this))
        throw std::invalid_argument{"A node cannot be masked by itself or an ancestor"};
    // A mask serves one node at a time. Setting the same mask again also passes here, and the
    // argument keeps it alive meanwhile.
    if (mask && mask->maskedNode_)
        mask->maskedNode_->setMask(nullptr);
    if (mask_) {
        mask_->maskedNode_ = nullptr;
        mask_->markChanged();
    }
    mask_ = std::move(mask);
    maskMode_ = mode;
    if (mask_) {
        mask_->maskedNode_ = this;
        mask_->markChanged();
    }
    markChanged();
}

void Node::setClipWindow(std::optional<QRectF> window) {
    change(clipWindow_, window ? std::optional{drawable(*window)} : std::nullopt);
}

void Node::setCacheAsBitmap(bool cached) {
    if (cached != cacheAsBitmap())
        cache_ = cached ? std::make_unique<BitmapCache>() : nullptr;
}

QPointF Node::pointerPosition() const {
    const Stage* root = stage();
    return globalToLocal(root ? root->pointer().position() : QPointF{});
}

bool Node::hitTestPoint(QPointF stagePoint) const {
    return HitTest::covers(*this, parent_ ? parent_->globalToLocal(stagePoint) : stagePoint);
}

void Node::startDrag(std::optional<QRectF> limits) {
    if (Stage* root = stage(); root && parent_)
        root->pointer().startDrag(shared(this), limits);
}

void Node::stopDrag() {
    if (Stage* root = stage())
        root->pointer().stopDrag(*this);
}

std::vector<QPainterPath> Node::contentOutlines() const {
    const QRectF box = contentBounds();
    if (box.isEmpty())
        return {};
    QPainterPath outline;
    outline.addRect(box);
    return {outline};
}

// Changes only set flags on the way to the root. What they cover is worked out once, just before painting.

void Node::invalidate() {
    contentChanged_ = true;
    markPath();
}

// The area reaches the cache at once. `invalidate()` without an area leaves that to
// `collectDamage`, which knows the content's box before and after.
void Node::invalidate(const QRectF& area) {
    damage_.add(area);
    if (cache_)
        cache_->contentChanged(area);
    markPath();
}

void Node::markChanged() {
    changed_ = true;
    markPath();
}

void Node::markPath() {
    for (Node* node = this; node; node = node->parent_) {
        node->pending_ = true;
        node->extentKnown_ = false;
        // A change inside a mask alters what the masked node shows, which may hang in another
        // branch.
        if (node->maskedNode_)
            node->maskedNode_->markChanged();
        // A hidden node adds nothing to its parent's extent, so the walk can end here. One that
        // has only just been hidden still has `changed_` set and goes on, so that its old area
        // gets repainted.
        if (!node->visible_ && !node->changed_ && node->parent_)
            return;
        if (!node->parent_)
            node->rootChanged();
        else if (node->parent_->children().back().get() != node)
            node->parent_->markLowerChildren();
    }
}

void Node::markLowerChildren() {
    lowerChildrenPending_ = true;
    lowerChildrenExtent_.reset();
}

const QRectF& Node::extent() const {
    if (!extentKnown_) {
        extent_ = measureExtent();
        extentKnown_ = true;
    }
    return extent_;
}

QRectF Node::measureExtent() const {
    const auto extentOf = [](std::span<const std::shared_ptr<Node>> nodes) {
        QRectF area;
        for (const auto& node : nodes) {
            if (node->isShown())
                area |= node->extent();
        }
        return area;
    };
    const auto nodes = children();
    if (nodes.empty())
        return visiblePartInParent(contentBounds());
    // With 1,000 children, a change to the topmost asks one child for its extent instead of 1,000.
    if (!lowerChildrenExtent_)
        lowerChildrenExtent_ = extentOf(nodes.first(nodes.size() - 1));
    return visiblePartInParent(contentBounds() | *lowerChildrenExtent_ | extentOf(nodes.last(1)));
}

QRectF Node::visiblePartInParent(QRectF localArea) const {
    if (clipWindow_)
        localArea &= *clipWindow_;
    // Without this return, the reach of the filters would give an empty area a size.
    if (localArea.isEmpty())
        return {};
    // Filters spill over the clip window but not over the mask, so the growth comes between the
    // two cuts.
    const QSizeF reach = filterReach(filters_);
    const QRectF area = grown(transform().mapRect(localArea), reach.width(), reach.height());
    return mask_ ? area & maskToParent().mapRect(mask_->localBounds()) : area;
}

QTransform Node::maskToParent() const {
    if (!mask_->parent_ || mask_->parent_ == parent_)
        return mask_->transform();
    return mask_->transformTo(*this) * transform();
}

void Node::collectDamage(Damage& damage) {
    const bool whole = std::exchange(changed_, false);
    const QRectF before = shownExtent_.value_or(QRectF{});
    pending_ = false;
    if (!isShown()) {
        // What is pending further down waits until the node shows again.
        damage.add(before);
        shownExtent_ = QRectF{};
        if (cache_)
            cache_->clear();
        return;
    }

    Damage local = std::exchange(damage_, {});
    // Both boxes count: content that shrinks from 100 to 60 wide must also clear the 40 it left.
    const QRectF contentBefore = std::exchange(shownContent_, contentBounds());
    if (std::exchange(contentChanged_, false)) {
        local.add(contentBefore | shownContent_);
        if (cache_)
            cache_->contentChanged(contentBefore | shownContent_);
    }
    // Runs even when the whole node has changed, since the children's flags and shown extents must
    // be renewed and the cache told.
    collectChildDamage(local);

    shownExtent_ = extent();
    if (whole) {
        damage.add(before);
        damage.add(extent());
        return;
    }
    for (const QRectF& area : local)
        damage.add(visiblePartInParent(area));
}

void Node::collectChildDamage(Damage& damage) {
    const auto nodes = children();
    // An empty list starts at 0, as `size() - 1` would wrap round.
    const bool walksAll = std::exchange(lowerChildrenPending_, false) || nodes.empty();
    for (std::size_t index = walksAll ? 0 : nodes.size() - 1; index < nodes.size(); ++index) {
        Node& child = *nodes[index];
        if (!child.pending_)
            continue;
        // Must come before the child collects its damage, which overwrites the extent it last
        // showed.
        if (cache_ && index + 1 == nodes.size() && child.shownExtent_)
            cache_->topChildChanges(index, child, *child.shownExtent_);

        Damage childDamage;
        child.collectDamage(childDamage);
        damage.add(childDamage);
        if (cache_)
            cache_->childChanged(index, childDamage);
    }
}

} // namespace velquo
