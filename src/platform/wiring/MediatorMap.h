#pragma once

#include "platform/wiring/Mediator.h"

#include <typeindex>

namespace velquo {

/// The view-to-mediator table, and the mediators of the views that are in the display tree.
class MediatorMap : public Object {
public:
    explicit MediatorMap(Injector& injector) : injector_(injector) {}

    /// Adds a row for views of exactly this class.
    template <std::derived_from<EventDispatcher> View, std::derived_from<MediatorBase> MediatorClass>
    void map() {
        rows_[typeid(View)] = [](Injector& injector) -> std::shared_ptr<MediatorBase> {
            return Actor::createIn<MediatorClass>(injector);
        };
    }

    /// Both take the event that a view raised on entering or leaving the tree.
    void onViewAdded(const Event& event);
    void onViewRemoved(const Event& event);

    [[nodiscard]] std::size_t rowCount() const { return rows_.size(); }
    [[nodiscard]] std::size_t mediatorCount() const { return mediators_.size(); }

private:
    Injector& injector_;
    std::unordered_map<std::type_index, std::shared_ptr<MediatorBase> (*)(Injector&)> rows_;
    std::unordered_map<const EventDispatcher*, std::shared_ptr<MediatorBase>> mediators_;
};

} // namespace velquo
