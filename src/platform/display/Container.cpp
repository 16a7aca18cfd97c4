/*
 * Keeps an ordered list of children, from bottom to top, and moves nodes in and out of it while
 * telling them whether they stand on the stage. Linking is kept apart from telling: `attach` and
 * `detach` change the list, the parent, the name counts and the cache together, and `announce`
 * sends the events. A node hears of its arrival after it is linked and of its departure before it
 * is unlinked. Handlers may change the tree in between, so the callers check again or work on
 * copies.
 */
#include "platform/display/Container.h"

#include "platform/display/BitmapCache.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace velquo {

Container::~Container() {
    // Children may outlive the container through other owners, and must not keep a pointer to it.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

int Container::getChildIndex(const std::shared_ptr<Node>& child) const {
    const auto found = std::ranges::find(children_, child);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

std::shared_ptr<Node> Container::findChild(const QString& name) const {
    // Empty names are not counted, so a search for one has to look through the list.
    if (!name.isEmpty() && !nameCounts_.contains(name))
        return nullptr;
    const auto found = std::ranges::find(children_, name, &Node::name);
    return found == children_.end() ? nullptr : *found;
}

void Container::insertChild(const std::shared_ptr<Node>& child, int index) {
    // A cycle would leave the walk up the parents in `belongsOnStage` without an end.
    if (!child || child->contains(this))
        throw std::invalid_argument{"A child must exist and cannot contain its parent"};
    if (child->parent_ == this && !child->leaving_) {
        setChildIndex(child, index);
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    // A handler may put the child under another parent during the removal, so this repeats until
    // it has none.
    while (child->parent_)
        child->parent_->removeChild(child);
    attach(child, index);
    if (belongsOnStage(*child))
        announce(child);
}

void Container::setChildIndex(std::shared_ptr<Node> child, int index) {
    if (!child || child->parent_ != this || children_[std::clamp(index, 0, numChildren() - 1)] == child)
        return;
    // The index counts places after the move: in A, B, C, moving A to 2 leaves B, C, and inserting
    // at 2 gives B, C, A. No stage events are sent.
    detach(*child);
    attach(child, index);
}

void Container::removeChild(std::shared_ptr<Node> child) {
    if (!child || child->parent_ != this)
        return;
    const auto keepAlive = weak_from_this().lock();
    Stage* root = stage();
    const auto keepStageAlive = root ? root->weak_from_this().lock() : nullptr;
    // The flag makes the subtree count as off the stage while the parent is still set, so handlers
    // can see where the child was.
    child->leaving_ = true;
    if (root)
        announce(child);
    // Otherwise a handler has finished the removal, and may have put the child somewhere again.
    if (std::exchange(child->leaving_, false) && child->parent_ == this) {
        detach(*child);
        if (root)
            root->nodeLeft(*child);
    }
}

std::shared_ptr<Node> Container::removeChildAt(int index) {
    auto child = getChildAt(index);
    removeChild(child);
    return child;
}

void Container::removeChildren() {
    const auto keepAlive = weak_from_this().lock();
    // Removal and its handlers change the list, so a copy is walked. A child that has already gone
    // elsewhere is skipped by `removeChild`, and one that a handler adds stays.
    for (const auto& child : std::vector{children_})
        removeChild(child);
}

void Container::attach(const std::shared_ptr<Node>& child, int index) {
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    countName(child->name(), 1);
    // The extent noted under an earlier parent must not count as covered here when the child is
    // detached.
    child->shownExtent_.reset();
    // Whoever took in its children by turns may no longer be there to go on.
    if (child->cache_)
        child->cache_->stopTakingIn();
    if (cache_)
        cache_->childInserted(index);
    markLowerChildren();
    child->markChanged();
}

void Container::detach(Node& child) {
    const auto place = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
    const QRectF covered = child.shownExtent_.value_or(QRectF{});
    damage_.add(covered);
    // The cache needs the child's index, which is valid until the erase below.
    if (cache_)
        cache_->childRemoved(place - children_.begin(), covered);
    child.parent_ = nullptr;
    countName(child.name(), -1);
    children_.erase(place);
    child.markChanged();
    markLowerChildren();
    markPath();
}

void Container::countName(const QString& name, int change) {
    if (name.isEmpty())
        return;
    // With two children of one name, removing the first leaves a count of 1, so `findChild` still
    // searches; removing the second drops the entry.
    if (const int count = nameCounts_.value(name) + change; count > 0)
        nameCounts_.insert(name, count);
    else
        nameCounts_.remove(name);
}

bool Container::belongsOnStage(const Node& node) {
    const Node* root = &node;
    for (; root->parent_; root = root->parent_) {
        if (root->leaving_)
            return false;
    }
    return dynamic_cast<const Stage*>(root) != nullptr;
}

/// Tells each node of a subtree where it now stands, unless it knows. Asking afresh for each node is what makes the
/// walk safe against handlers that add, remove and move nodes.
void Container::announce(const std::shared_ptr<Node>& node) {
    const bool onStage = belongsOnStage(*node);
    // The flag is set before the event, so an `announce` started by a handler does not send the
    // same event again.
    if (std::exchange(node->onStage_, onStage) != onStage) {
        if (node->cache_)
            node->cache_->clear();
        node->dispatchEvent(NodeEvent{onStage ? NodeEvent::ADDED_TO_STAGE : NodeEvent::REMOVED_FROM_STAGE});
    }
    const auto children = node->children();
    for (const auto& child : std::vector(children.begin(), children.end()))
        announce(child);
}

} // namespace velquo
