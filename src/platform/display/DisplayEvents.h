#pragma once

#include "platform/events/Event.h"

#include <QPointF>
#include <QString>

namespace velquo {

/// What happens to a node. None of these bubbles, but ancestors hear them in the capture phase.
struct NodeEvent : Event {
    static constexpr EventType ADDED_TO_STAGE{"addedToStage"};
    /// Raised while the node still hangs in the tree.
    static constexpr EventType REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType FOCUS_IN{"focusIn"};
    static constexpr EventType FOCUS_OUT{"focusOut"};
    /// On the stage, just before painting, once after each `Stage::requestRender`.
    static constexpr EventType RENDER{"render"};

    using Event::Event;
};

/// What the finger does. The mouse acts as a finger: it does not move unless it is pressed.
struct PointerEvent : Event {
    static constexpr EventType PRESS{"pointerPress"};
    static constexpr EventType MOVE{"pointerMove"};
    static constexpr EventType RELEASE{"pointerRelease"};
    /// Follows a release on the node that was pressed.
    static constexpr EventType CLICK{"click"};
    /// The finger has gone to another target, a child too, or was lifted.
    static constexpr EventType OUT{"pointerOut"};
    /// The finger has left the node and all its children, or was lifted. The only one that does not bubble.
    static constexpr EventType ROLL_OUT{"rollOut"};

    explicit PointerEvent(EventType type, QPointF stagePosition = {})
        : Event(type, type == ROLL_OUT ? Bubbles::No : Bubbles::Yes), stagePosition(stagePosition) {}

    QPointF stagePosition;
};

/// A gesture of two fingers, raised on the node between them. It bubbles.
struct GestureEvent : Event {
    static constexpr EventType ZOOM{"gestureZoom"};
    static constexpr EventType SWIPE{"gestureSwipe"};

    explicit GestureEvent(EventType type) : Event(type, Bubbles::Yes) {}

    /// The zoom since the previous event.
    double scaleX = 1;
    double scaleY = 1;
    /// The direction of a swipe: -1, 0 or 1 on each axis.
    QPoint direction;
};

/// A key, raised on the node that has the focus, or else on the stage. It bubbles.
struct KeyEvent : Event {
    static constexpr EventType KEY_DOWN{"keyDown"};
    static constexpr EventType KEY_UP{"keyUp"};

    // Letters and digits have the code of their capital character; keys that only type something have 0.
    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int PAGE_UP = 33;
    static constexpr int PAGE_DOWN = 34;
    static constexpr int END = 35;
    static constexpr int HOME = 36;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int DELETE = 46;
    static constexpr int BACK = 16777238;

    KeyEvent(EventType type, int keyCode, QString text = {})
        : Event(type, Bubbles::Yes), keyCode(keyCode), text(std::move(text)) {}

    int keyCode;
    /// What the key types; empty for keys that control something.
    QString text;
    bool ctrlKey = false;
    bool shiftKey = false;
};

} // namespace velquo
