/*
 * An object makes its anchor when first linked and owns it, so links expire with the object.
 */
#include "platform/base/Object.h"

namespace velquo {
namespace {

template <typename T>
bool sameOwner(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) {
    // Compares owners, not addresses, which still works for expired pointers; two empty ones count
    // as equal.
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

Lifeline::Lifeline(const Object& object) {
    if (!object.anchor_)
        object.anchor_ = std::make_shared<const Object*>(&object);
    anchor_ = object.anchor_;
}

std::shared_ptr<const Object> Lifeline::hold() const {
    const auto anchor = anchor_.lock();
    if (!anchor)
        return nullptr;
    const std::weak_ptr<const Object> owners = (*anchor)->weak_from_this();
    const bool neverShared = sameOwner(owners, {});
    // An object that no shared_ptr ever owned gets a pointer that is not null but keeps nothing
    // alive.
    return neverShared ? std::shared_ptr<const Object>(std::shared_ptr<void>(), *anchor) : owners.lock();
}

bool Lifeline::operator==(const Lifeline& other) const {
    return sameOwner(anchor_, other.anchor_);
}

} // namespace velquo
