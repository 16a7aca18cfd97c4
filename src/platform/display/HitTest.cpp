/*
 * Finds what a point touches by walking down the tree. `enter` turns the point from the parent's
 * coordinates into the node's own, or ends the branch; `pick` and `covers` go on with the result.
 */
#include "platform/display/HitTest.h"

#include "platform/display/Container.h"

namespace velquo {

bool HitTest::covers(const Node& node, QPointF point) {
    const auto local = enter(node, point);
    return local && coversLocally(node, *local);
}

bool HitTest::coversLocally(const Node& node, QPointF local) {
    return node.hitsContent(local) ||
           std::ranges::any_of(node.children(), [&](const auto& child) { return covers(*child, local); });
}

/// The point in the node's own coordinates, unless the node is hidden or clipped there.
std::optional<QPointF> HitTest::enter(const Node& node, QPointF point) {
    if (!node.isShown() || !node.extent().contains(point))
        return {};
    // The mask's own visibility is not asked: `coversLocally` skips `enter` for it.
    if (node.mask_ && !coversLocally(*node.mask_, node.maskToParent().inverted().map(point)))
        return {};
    const QPointF local = node.transform().inverted().map(point);
    if (node.clipWindow_ && !node.clipWindow_->contains(local))
        return {};
    return local;
}

HitTest::Result HitTest::pick(Node& node, QPointF point) {
    const auto local = enter(node, point);
    if (!local)
        return {};

    bool covered = false;
    if (const auto* container = dynamic_cast<Container*>(&node); container && container->mouseChildren()) {
        const auto children = node.children();
        // The last child is painted on top, so it is asked first.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const Result result = pick(**child, *local);
            if (result.target)
                return result;
            // A covered child without a target does not block the siblings below it; only when
            // they give none either may the touch fall to this node.
            covered |= result.covered;
        }
        covered = covered || node.hitsContent(*local);
    } else {
        covered = coversLocally(node, *local);
    }
    return {covered && node.mouseEnabled_ && node.isInteractive() ? &node : nullptr, covered};
}

} // namespace velquo
