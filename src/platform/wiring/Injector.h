#pragma once

#include "platform/wiring/Actor.h"

#include <typeindex>

namespace velquo {

/// Knows which shared object answers a type, and gives the objects that it makes their context.
class Injector : public Object {
public:
    Injector(EventDispatcher& bus, Container* contextView) : bus_(bus), contextView_(contextView) {}

    /// Each `map` replaces an earlier binding of the type.
    template <typename T>
    void mapValue(std::shared_ptr<T> value) {
        bindings_[typeid(T)] = {.object = std::move(value)};
    }

    /// `Interface` is answered by one `Class`, made at the first request.
    template <typename Interface, std::derived_from<Interface> Class>
    void mapSingletonOf() {
        bindings_[typeid(Interface)] = {.create = [](Injector& injector) -> std::shared_ptr<void> {
            return std::shared_ptr<Interface>(injector.instantiate<Class>());
        }};
    }

    template <typename Class>
    void mapSingleton() {
        mapSingletonOf<Class, Class>();
    }

    /// The object that answers `T`, or null when `T` has no binding.
    template <typename T>
    std::shared_ptr<T> getInstance() {
        return std::static_pointer_cast<T>(resolve(typeid(T)));
    }

    /// A new object, outside any binding.
    template <typename T, typename... Args>
    std::shared_ptr<T> instantiate(Args&&... args) {
        return Actor::createIn<T>(*this, std::forward<Args>(args)...);
    }

    [[nodiscard]] EventDispatcher& bus() const { return bus_; }
    [[nodiscard]] Container& contextView() const;
    [[nodiscard]] std::size_t bindingCount() const { return bindings_.size(); }

private:
    friend class Actor;

    struct Binding {
        std::shared_ptr<void> object;
        std::shared_ptr<void> (*create)(Injector&) = nullptr;
    };

    std::shared_ptr<void> resolve(std::type_index type);

    EventDispatcher& bus_;
    Container* contextView_;
    std::unordered_map<std::type_index, Binding> bindings_;
};

} // namespace velquo
