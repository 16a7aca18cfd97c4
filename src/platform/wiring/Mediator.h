#pragma once

#include "platform/wiring/Actor.h"

namespace velquo {

/// What the mediator map knows of a mediator. It lives while its view is in the display tree, and every listener that
/// it adds through the functions below goes when the view leaves.
class MediatorBase : public Actor {
protected:
    /// Where the mediator adds its listeners.
    virtual void onRegister() {}
    virtual void onRemove() {}

    /// Listens on the bus. `handler` is a method of the mediator or a lambda, in any form that a `Listener` takes.
    template <typename Handler>
    void addContextListener(EventType type, Handler handler, int priority = 0) {
        listen(bus(), type, bind(std::move(handler)), priority);
    }
    template <typename Method>
    void removeContextListener(EventType type, Method method) {
        bus().removeEventListener(type, bind(method));
    }

    template <typename Handler>
    void addViewListener(EventType type, Handler handler) {
        listen(viewComponent(), type, bind(std::move(handler)), 0);
    }

    /// Listens to something else, such as a user or a child of the view.
    template <typename Handler>
    void addListener(EventDispatcher& source, EventType type, Handler handler) {
        listen(source, type, bind(std::move(handler)), 0);
    }

    /// Passes the view's events of these types on to the bus.
    void forwardToBus(std::initializer_list<EventType> types);
    void forwardToBus(EventType type) { forwardToBus({type}); }

    [[nodiscard]] EventDispatcher& viewComponent() const { return *view_; }

private:
    friend class MediatorMap;

    struct Subscription {
        EventDispatcher* source;
        Lifeline sourceLifeline;
        EventType type;
        Listener listener;
    };

    template <typename Method, typename Class>
    Listener bind(Method Class::* method) {
        return {static_cast<Class*>(this), method};
    }
    template <typename Lambda>
    Listener bind(Lambda lambda) {
        return {this, std::move(lambda)};
    }

    void listen(EventDispatcher& source, EventType type, Listener listener, int priority);
    void attach(std::shared_ptr<EventDispatcher> view);
    void detach();

    std::shared_ptr<EventDispatcher> view_;
    std::vector<Subscription> subscriptions_;
    bool detached_ = false;
};

/// Binds one view to the bus. `View` is the view's class, or an interface that it implements.
template <typename View>
class Mediator : public MediatorBase {
protected:
    [[nodiscard]] View& view() const { return dynamic_cast<View&>(viewComponent()); }
};

} // namespace velquo
