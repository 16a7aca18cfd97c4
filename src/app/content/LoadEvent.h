#pragma once

#include "platform/events/Event.h"

#include <QStringList>

#include <memory>

namespace velquo {

class Node;

/// The course of one batch of the document content loader.
struct LoadEvent : Event {
    static constexpr EventType START{"com.velquo.events.model.start"};
    static constexpr EventType COMPLETE{"com.velquo.events.model.complete"};
    /// The batch could not be fetched or decoded; its requesters get no completion event.
    static constexpr EventType ERROR{"com.velquo.events.system.LoadEvent.error"};

    LoadEvent(EventType type, QStringList resUrls, QString resType, QString targetObj = {})
        : Event(type), resUrls(std::move(resUrls)), resType(std::move(resType)), targetObj(std::move(targetObj)) {}

    QStringList resUrls;
    QString resType;
    /// A label for whoever handles the event.
    QString targetObj;
};

/// An event that the document content loader fills with what it has loaded, and then raises.
struct ILoadEvent : Event {
    using Event::Event;

    virtual void setContent(std::shared_ptr<Node> content) = 0;
};

} // namespace velquo
