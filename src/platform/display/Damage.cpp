/*
 * Merges each new rectangle with stored ones until it overlaps none of them, which keeps the list
 * short and disjoint.
 */
#include "platform/display/Damage.h"

#include "platform/display/Geometry.h"

#include <algorithm>

namespace velquo {
namespace {

/// Each rectangle costs one walk over the tree.
constexpr std::size_t MAX_AREAS = 8;

} // namespace

void Damage::add(QRectF area) {
    if (area.isEmpty())
        return;
    const auto waste = [&](const QRectF& other) { return surface(other | area) - surface(other); };
    // Two 10 by 10 squares side by side join without slack: 100 more minus the new 100 is 0.
    const auto joins = [&](const QRectF& other) {
        return other.intersects(area) || waste(other) - surface(area) <= slack_;
    };
    // A grown area may meet others, so the search starts over.
    while (true) {
        auto partner = std::ranges::find_if(areas_, joins);
        if (partner == areas_.end() && areas_.size() == MAX_AREAS)
            partner = std::ranges::min_element(areas_, {}, waste);
        if (partner == areas_.end())
            break;
        area |= *partner;
        areas_.erase(partner);
    }
    areas_.push_back(area);
}

void Damage::add(const Damage& other) {
    for (const QRectF& area : other)
        add(area);
}

} // namespace velquo
