/*
 * Answers a type with its bound object; one bound to a class is made at the first request and
 * shared from then on.
 */
#include "platform/wiring/Injector.h"

#include <stdexcept>

namespace velquo {

Container& Injector::contextView() const {
    if (!contextView_)
        throw std::logic_error("This context has no view");
    return *contextView_;
}

std::shared_ptr<void> Injector::resolve(std::type_index type) {
    const auto found = bindings_.find(type);
    if (found == bindings_.end())
        return nullptr;
    Binding& binding = found->second;
    // `create` may resolve other types meanwhile; an unordered map's references survive growth, so
    // `binding` stays valid.
    if (!binding.object && binding.create)
        binding.object = binding.create(*this);
    return binding.object;
}

} // namespace velquo
