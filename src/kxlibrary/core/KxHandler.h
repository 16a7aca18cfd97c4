#pragma once

#include "platform/base/Callback.h"

namespace velquo {

/// A callback whose first arguments are bound in advance; `Args` are those that the caller adds.
template <typename... Args>
class KxHandler : public Callback<Args...> {
public:
    using Callback<Args...>::Callback;
    KxHandler(Callback<Args...> callback) : Callback<Args...>(std::move(callback)) {}

    template <typename Owner, typename Method, typename First, typename... More>
    KxHandler(Owner* owner, Method method, First first, More... more)
        : Callback<Args...>(owner, [=](Args... args) { (owner->*method)(first, more..., args...); }) {}

    void execute() const { (*this)(); }
    void executeWith(Args... args) const { (*this)(args...); }
};

} // namespace velquo
