#pragma once

#include "paint/PaintVO.h"
#include "service/parse/records/PackCmdInVO.h"

namespace velquo {

/// The two words that identify a drawn object on the wire.
struct PackPaintVoIdentity {
    /// Despite its name, the object's id.
    int userId = 0;
    int objectId = 0;
};

/// The part of a style that travels.
struct PackPaintStyleVO {
    double thickness = 1;
    std::uint32_t color = 0;
    /// In percent; the fraction is cut on the wire.
    double alpha = 100;
    std::uint32_t fillColor = 0;
    int lineSytle = 1;
};

/// A drawn object as it travels.
struct PackPaintVO : PaintShape {
    PackPaintVoIdentity paintId;
    PackPaintStyleVO style;
};

/// One drawing command received.
struct PackPaintWithCommandVO {
    std::vector<PackPaintVO> paints;
    int roomId = 0;
    int fileId = 0;
    int pageId = 0;
    PaintOperation operation = PaintOperation::DO;
    int frame = 0;
};

[[nodiscard]] PackPaintVO toWire(const PaintVO& paint);
[[nodiscard]] PaintVO fromWire(const PackPaintVO& packed);
/// The operation is not taken over: a receiver applies each object by its command type alone.
[[nodiscard]] CommandVo fromWire(const PackPaintWithCommandVO& packed);

template <PackPaintType Command, PackCommandForwardType Forward>
using PackPaintCmd = PackCmdOf<PackModuleType::PAINT, Command, Forward>;

// To the server.

/// A drawing command, live.
struct PackPaintCmdIn_1 : PackPaintCmd<PackPaintType::DOC_PAINT_TOOL, PackCmdInVO::FORWARD_IN_CLASSROOM_EXCEPT_SENDER> {
    std::vector<PackPaintVO> data;
    int fileId = 0;
    int pageId = 0;
    int frame = 0;
    PaintOperation operation = PaintOperation::DO;
};

/// Asks for a page's objects.
struct PackPaintCmdIn_3 : PackPaintCmd<PackPaintType::GET_DOC_PAINT_OBJECTS, PackCmdInVO::FORWARD_CALL> {
    int fileId = 0;
    int pageId = 0;
};

/// Asks for a page's stored commands, or with `CLEAR_DOC_PAINT` as its command clears the page.
struct PackPaintCmdIn_2 : PackPaintCmd<PackPaintType::GET_DOC_PAINT_COMMANDS, PackCmdInVO::FORWARD_CALL> {
    int fileId = 0;
    int pageId = 0;
    int frame = 0;
};

// From the server.

/// What another user has just drawn.
struct PackPaintCmdOut_1 {
    PackPaintWithCommandVO paintWithCommand;
    int sender = 0;
};

/// A page's objects.
struct PackPaintCmdOut_2 {
    int fileId = 0;
    int pageId = 0;
    std::vector<PackPaintVO> paints;
    int roomId = 0;
};

/// A page's stored commands.
struct PackPaintCmdOut_3 {
    int fileId = 0;
    int pageId = 0;
    std::vector<PackPaintWithCommandVO> commands;
    /// The room of the last command, or of the reply when there is none.
    int roomId = 0;
};

/// A page has been cleared.
struct PackPaintClearCmdOut {
    int fileId = 0;
    int pageId = 0;
};

} // namespace velquo
