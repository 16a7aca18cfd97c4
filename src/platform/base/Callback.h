#pragma once

#include "platform/base/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>

namespace velquo {

namespace detail {

template <typename Method>
struct SoleParameter;
template <typename Result, typename Class, typename Parameter>
struct SoleParameter<Result (Class::*)(Parameter)> : std::remove_reference<Parameter> {};
template <typename Result, typename Class, typename Parameter>
struct SoleParameter<Result (Class::*)(Parameter) const> : std::remove_reference<Parameter> {};
template <typename Lambda>
    requires std::is_class_v<Lambda>
struct SoleParameter<Lambda> : SoleParameter<decltype(&Lambda::operator())> {};

/// Calls `function`, which stands for a `Handler`, with as much of the arguments as it takes.
template <typename Handler, typename Function, typename... Args>
void callFitting(Function& function, Args&&... args) {
    if constexpr (std::is_invocable_v<Function&, Args...>)
        function(std::forward<Args>(args)...);
    else if constexpr (std::is_invocable_v<Function&>)
        function();
    else if (auto* narrowed = dynamic_cast<typename SoleParameter<Handler>::type*>((&args, ...)))
        function(*narrowed);
}

/// Whose a callback is, and what tells it from others.
class Binding {
public:
    Binding() = default;

    template <typename Handler>
    Binding(const Object& owner, const Handler& handler, std::shared_ptr<const Object> keptAlive)
        : owner_(owner), keptAlive_(std::move(keptAlive)) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler == sizeof(MethodBits));
            std::memcpy(method_.emplace().data(), &handler, sizeof handler);
        }
    }

    [[nodiscard]] const std::optional<Lifeline>& owner() const { return owner_; }
    [[nodiscard]] bool sameMethod(const Binding& other) const {
        return method_ && method_ == other.method_ && owner_ == other.owner_;
    }

private:
    using MethodBits = std::array<std::uintptr_t, 2>;

    std::optional<Lifeline> owner_;
    std::optional<MethodBits> method_;
    std::shared_ptr<const Object> keptAlive_;
};

} // namespace detail

/// What `strongly` gives: converts to any `Callback`.
template <typename Owner, typename Handler>
struct StrongBinding {
    std::shared_ptr<Owner> owner;
    Handler handler;
};

/// Binds a callback that keeps its owner alive, for a command that must outlive its `execute`.
template <typename Owner, typename Handler>
StrongBinding<Owner, Handler> strongly(Owner* owner, Handler handler) {
    return {shared(owner), std::move(handler)};
}

/// A function to be called later, which does nothing once its owner is gone and keeps the owner alive while it runs.
///
///     Callback<int> a{this, &Foo::onValue};       equal to every other callback of this owner and method
///     Callback<int> b{this, [this](int) {...}};   equal only to its copies
///     Callback<int> c = strongly(this, &Foo::onValue);
///     Callback<int> d = [](int) {...};            has no owner
///
/// The handler takes all the arguments or none. Where the one argument is polymorphic, such as an event, the handler
/// may take a subclass, and is then called for that class only.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename Owner, typename Handler>
    Callback(Owner* owner, Handler handler) : target_(bind(owner, std::move(handler), nullptr)) {}

    template <typename Owner, typename Handler>
    Callback(StrongBinding<Owner, Handler> binding)
        : target_(bind(binding.owner.get(), std::move(binding.handler), binding.owner)) {}

    template <typename Lambda>
        requires(!std::same_as<Lambda, Callback>) &&
                (std::is_invocable_v<Lambda&, Args...> || requires { &Lambda::operator(); })
    Callback(Lambda lambda) : target_(target<Lambda>({}, std::move(lambda))) {}

    /// Does nothing when empty. The handler may replace or destroy this very callback.
    void operator()(Args... args) const {
        const auto running = target_;
        if (!running)
            return;
        const auto& owner = running->binding.owner();
        if (const auto held = owner ? owner->hold() : nullptr; held || !owner)
            running->function(std::forward<Args>(args)...);
    }

    /// True while a call would reach a handler.
    explicit operator bool() const {
        return target_ && (!target_->binding.owner() || target_->binding.owner()->alive());
    }

    bool operator==(const Callback& other) const {
        return target_ == other.target_ ||
               (target_ && other.target_ && target_->binding.sameMethod(other.target_->binding));
    }

private:
    struct Target {
        detail::Binding binding;
        std::function<void(Args...)> function;
    };

    template <typename Handler, typename Function>
    static std::shared_ptr<const Target> target(detail::Binding binding, Function function) {
        return std::make_shared<Target>(std::move(binding), [function = std::move(function)](Args... args) mutable {
            detail::callFitting<Handler>(function, std::forward<Args>(args)...);
        });
    }

    template <typename Owner, typename Handler>
    static std::shared_ptr<const Target> bind(Owner* owner, Handler handler, std::shared_ptr<const Object> keptAlive) {
        detail::Binding binding(*owner, handler, std::move(keptAlive));
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return target<Handler>(std::move(binding),
                                   [owner, handler]<typename... Given>(
                                       Given&&... given) -> std::invoke_result_t<Handler, Owner*, Given...> {
                                       return (owner->*handler)(std::forward<Given>(given)...);
                                   });
        } else {
            return target<Handler>(std::move(binding), std::move(handler));
        }
    }

    std::shared_ptr<const Target> target_;
};

} // namespace velquo
