#pragma once

#include "platform/events/EventDispatcher.h"

#include <typeinfo>

namespace velquo {

class Container;
class Injector;

template <typename T>
class Inject;

/// The base of models, services, commands and mediators: an object that the injector made, and that can therefore
/// declare dependencies and raise events on the bus. Both work from `constructed` on, not in the constructor.
class Actor : public EventDispatcher {
public:
    /// Creates an actor, or any other object, that lives in the context of `injector`.
    template <typename T, typename... Args>
    static std::shared_ptr<T> createIn(Injector& injector, Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        if constexpr (std::derived_from<T, Actor>)
            static_cast<Actor&>(*object).join(injector);
        if constexpr (std::derived_from<T, Object>)
            Object::finishConstruction(*object);
        return object;
    }

protected:
    /// Raises an event on the module-wide bus.
    void dispatch(Event& event) const { bus().dispatchEvent(event); }
    void dispatch(Event&& event) const { bus().dispatchEvent(event); }

    /// Runs a command directly, without an event.
    template <typename CommandClass, typename... Args>
    void run(Args&&... args) const {
        createIn<CommandClass>(injector(), std::forward<Args>(args)...)->execute();
    }

    [[nodiscard]] EventDispatcher& bus() const;
    /// The root of the application's views.
    [[nodiscard]] Container& contextView() const;
    [[nodiscard]] Injector& injector() const;

private:
    template <typename T>
    friend class Inject;

    void join(Injector& injector);
    [[nodiscard]] void* find(const std::type_info& type) const;
    [[nodiscard]] void* require(const std::type_info& type) const;

    Injector* injector_ = nullptr;
    Lifeline injectorLifeline_;
};

/// A dependency of an actor, looked up when it is used: `Inject<IRoomModel> roomModel{this};`.
/// Where it is only declared, a forward declaration of `T` is enough.
template <typename T>
class Inject {
public:
    explicit Inject(const Actor* host) : host_(host) {}

    /// Throws `std::logic_error` when `T` has no binding.
    T* operator->() const { return static_cast<T*>(host_->require(typeid(T))); }
    T& operator*() const { return *operator->(); }

    /// For an optional dependency: whether `T` has a binding.
    explicit operator bool() const { return host_->find(typeid(T)) != nullptr; }

private:
    const Actor* host_;
};

} // namespace velquo
