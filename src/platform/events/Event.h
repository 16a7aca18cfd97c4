#pragma once

#include <string_view>

namespace velquo {

class EventDispatcher;

/// The name by which an event is routed. Always a literal, so it is cheap to copy and never dangles.
class EventType {
public:
    consteval EventType(const char* name) : name_(name) {}

    constexpr operator std::string_view() const { return name_; }
    constexpr bool operator==(const EventType&) const = default;

private:
    std::string_view name_;
};

/// Whether an event climbs back up the display tree after it has reached its target.
enum class Bubbles : bool { No, Yes };

/// Something that happened. Subclasses name their types and add the payload as public fields:
///
///     struct FocusEvent : Event {
///         static constexpr EventType CHANGE{"focus.change"};
///         FocusEvent(EventType type, int userId) : Event(type), userId(userId) {}
///         int userId;
///     };
class Event {
public:
    explicit Event(EventType type, Bubbles bubbles = Bubbles::No) : type_(type), bubbles_(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    [[nodiscard]] EventType type() const { return type_; }
    [[nodiscard]] bool bubbles() const { return bubbles_ == Bubbles::Yes; }

    /// Where the event was raised; valid during the dispatch only.
    [[nodiscard]] EventDispatcher* target() const { return journey_.target; }
    /// Whose listener is running.
    [[nodiscard]] EventDispatcher* currentTarget() const { return journey_.currentTarget; }

    /// The target as a `T`, or null when it is something else.
    template <typename T>
    [[nodiscard]] T* targetAs() const {
        return dynamic_cast<T*>(target());
    }
    template <typename T>
    [[nodiscard]] T* currentTargetAs() const {
        return dynamic_cast<T*>(currentTarget());
    }

    /// Lets the other listeners of the current target run, and no further ones.
    void stopPropagation() { journey_.stopped = true; }
    void stopImmediatePropagation() { journey_.stopped = journey_.stoppedAtOnce = true; }

    void preventDefault() { defaultPrevented_ = true; }
    [[nodiscard]] bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    /// The state of one dispatch. An event that a listener passes on makes a second journey inside the first.
    struct Journey {
        EventDispatcher* target = nullptr;
        EventDispatcher* currentTarget = nullptr;
        bool stopped = false;
        bool stoppedAtOnce = false;
    };

    EventType type_;
    Bubbles bubbles_;
    bool defaultPrevented_ = false;
    Journey journey_;
};

} // namespace velquo
