#pragma once

#include "platform/events/Event.h"
#include "service/parse/records/PaintRecords.h"

namespace velquo {

// From the server.

/// Another user has drawn.
struct PackPaintLiveEvent : Event {
    static constexpr EventType PACK_PAINT_LIVE{"PackPaintLiveEvent.PACK_PAINT_LIVE"};

    PackPaintLiveEvent(EventType type, PackPaintCmdOut_1 obj) : Event(type), obj(std::move(obj)) {}

    PackPaintCmdOut_1 obj;
};

/// A page's objects have arrived.
struct PackPaintGetObjsEvent : Event {
    static constexpr EventType PACK_PAINT_GET_OBJS{"PackPaintGetObjsEvent.PACK_PAINT_GET_OBJS"};

    PackPaintGetObjsEvent(EventType type, PackPaintCmdOut_2 obj) : Event(type), obj(std::move(obj)) {}

    PackPaintCmdOut_2 obj;
};

/// A page's stored commands have arrived.
struct PackPaintGetCmdsEvent : Event {
    static constexpr EventType PACK_PAINT_GET_CMDS{"PackPaintGetCmdsEvent.PACK_PAINT_GET_CMDS"};

    PackPaintGetCmdsEvent(EventType type, PackPaintCmdOut_3 obj) : Event(type), obj(std::move(obj)) {}

    PackPaintCmdOut_3 obj;
};

/// A page has been cleared.
struct PackPaintGetClearEvent : Event {
    static constexpr EventType PACK_CLEAR_GET_CMDS{"PackPaintGetClearEvent.PACK_CLEAR_GET_CMDS"};

    PackPaintGetClearEvent(EventType type, PackPaintClearCmdOut data) : Event(type), data(data) {}

    PackPaintClearCmdOut data;
};

// To the server.

/// Sends a drawing command.
struct PackPaintToServerLiveEvent : Event {
    static constexpr EventType PAINT_LIVE{"PackPaintToServerLiveEvent.PAINT_LIVE"};

    PackPaintToServerLiveEvent(EventType type, CommandVo cmdVo) : Event(type), cmdVo(std::move(cmdVo)) {}

    CommandVo cmdVo;
};

/// Asks for a page's objects.
struct PackPaintToServerGetObjsEvent : Event {
    static constexpr EventType GET_OBJS{"PackPaintToServerGetObjsEvent.GET_OBJS"};

    PackPaintToServerGetObjsEvent(EventType type, int fileId, int pageId)
        : Event(type), fileId(fileId), pageId(pageId) {}

    int fileId;
    int pageId;
};

/// Asks for a page's stored commands.
struct PackPaintToServerGetCmdsEvent : Event {
    static constexpr EventType GET_CMDS{"PackPaintToServerGetCmdsEvent.GET_CMDS"};

    PackPaintToServerGetCmdsEvent(EventType type, int fileId, int pageId, int frame = 0)
        : Event(type), fileId(fileId), pageId(pageId), frame(frame) {}

    int fileId;
    int pageId;
    int frame;
};

/// Clears a page for the room.
struct PackPaintToServerClearCmdEvent : Event {
    static constexpr EventType CLEAR_PAINT_CMD{"PackClearPaintCmdEvent.ClearPaintCmd"};

    PackPaintToServerClearCmdEvent(EventType type, int fileId, int pageId, int frame)
        : Event(type), fileId(fileId), pageId(pageId), frame(frame) {}

    int fileId;
    int pageId;
    int frame;
};

} // namespace velquo
