/*
 * Converts whiteboard commands and the paint objects in them between structs and bytes. An object
 * is a run of common fields followed by a tail, and `tailOf` picks that tail's form for writing
 * and reading alike. The reply with a page's commands nests these parts: the page holds commands,
 * each with its own base record, and a command holds objects. File and page ids stand once in the
 * enclosing record and are copied into each object after reading. Field order and widths must
 * match between paired pack and unpack functions.
 */
#include "events/packer/PackPaintEvents.h"
#include "platform/base/Numbers.h"
#include "service/parse/packers/ModulePackers.h"

#include <span>

namespace velquo {

namespace {

/// What follows the common fields of an object record.
enum class Tail { NONE, POINTS, TRACK, TEXT };

// Writer and reader both switch on this result, so a new shape that uses an existing tail needs
// its kind set here alone. A type that falls to the default has just the common fields.
Tail tailOf(PaintToolType type) {
    using enum PaintToolType;
    switch (type) {
    case LINE:
    case RECTANGE:
    case CIRCLE:
    case ECLIPESE:
    case ARROW:
    case FOLLOW_FRAME:
    case AREA_COVER: return Tail::POINTS;
    case FREE_DRAW: return Tail::TRACK;
    case TEXT: return Tail::TEXT;
    default: return Tail::NONE;
    }
}

void writeTrack(ByteBuffer& out, const std::vector<double>& track) {
    // `track` is flat, x then y. Integer division drops an unpaired last value: 5 values give 2
    // points and 4 floats. An empty track writes a count of 0.
    const std::size_t points = track.size() / 2;
    out.writeI32(static_cast<int>(points));
    for (const double coordinate : std::span(track).first(points * 2))
        out.writeF32(coordinate);
}

void readTail(ByteBuffer& in, PackPaintVO& paint) {
    // Relies on `paintObjectType`, so the common fields must have been read first.
    switch (tailOf(paint.paintObjectType)) {
    case Tail::POINTS:
        paint.startX = in.readF32();
        paint.startY = in.readF32();
        paint.endX = in.readF32();
        paint.endY = in.readF32();
        break;
    case Tail::TRACK:
        // The count is in points of two floats, and the braces fix the reading order within a
        // pair. A count of 3 adds 6 values; zero or less adds none.
        for (int left = in.readI32(); left > 0; --left)
            paint.track.insert(paint.track.end(), {in.readF32(), in.readF32()});
        break;
    case Tail::TEXT: paint.text = in.readUtf(); break;
    case Tail::NONE: break;
    }
}

/// The object record and its parts: the common fields, the identity and the style.
namespace PaintPackerHelper {

void PaintObjectIdentityPack(ByteBuffer& out, const PackPaintVoIdentity& identity) {
    out.writeI32(identity.userId).writeI32(identity.objectId);
}

PackPaintVoIdentity PaintObjectIdentityUnPack(ByteBuffer& in) {
    return {.userId = in.readI32(), .objectId = in.readI32()};
}

void PaintSettingPack(ByteBuffer& out, const PackPaintStyleVO& style) {
    // Thickness takes one byte and alpha four, both as whole numbers, so a fraction is not carried
    // over.
    out.writeU32(style.color).writeI8(style.lineSytle).writeI8(toInt32(style.thickness));
    out.writeI32(toInt32(style.alpha)).writeU32(style.fillColor);
}

PackPaintStyleVO PaintSettingUnPack(ByteBuffer& in) {
    PackPaintStyleVO style;
    style.color = in.readU32();
    style.lineSytle = in.readI8();
    style.thickness = in.readI8();
    style.alpha = in.readI32();
    style.fillColor = in.readU32();
    return style;
}

/// The fields that every kind of object has, up to its command type.
void BasePaintObjectPack(ByteBuffer& out, const PackPaintVO& paint) {
    out.writeI32(paint.creatorId);
    PaintObjectIdentityPack(out, paint.paintId);
    out.writeF32(paint.rotation);
    PaintSettingPack(out, paint.style);
    out.writeI8(codeOf(paint.paintObjectType)).writeBool(paint.selected);
    out.writeF32(paint.x).writeF32(paint.y).writeF32(paint.width).writeF32(paint.height);
    out.writeI32(codeOf(paint.cmdType));
}

void BasePaintObjectUnPack(ByteBuffer& in, PackPaintVO& paint) {
    paint.creatorId = in.readI32();
    paint.paintId = PaintObjectIdentityUnPack(in);
    paint.rotation = in.readF32();
    paint.style = PaintSettingUnPack(in);
    paint.paintObjectType = PaintToolType{in.readI8()};
    paint.selected = in.readBool();
    paint.x = in.readF32();
    paint.y = in.readF32();
    paint.width = in.readF32();
    paint.height = in.readF32();
    paint.cmdType = PaintConst{in.readI32()};
}

void PaintPack(ByteBuffer& out, const PackPaintVO& paint) {
    BasePaintObjectPack(out, paint);
    switch (tailOf(paint.paintObjectType)) {
    case Tail::POINTS:
        out.writeF32(paint.startX).writeF32(paint.startY).writeF32(paint.endX).writeF32(paint.endY);
        break;
    case Tail::TRACK: writeTrack(out, paint.track); break;
    case Tail::TEXT: out.writeUtf(paint.text); break;
    case Tail::NONE: break;
    }
}

PackPaintVO PaintUnPack(ByteBuffer& in) {
    PackPaintVO paint;
    BasePaintObjectUnPack(in, paint);
    readTail(in, paint);
    return paint;
}

} // namespace PaintPackerHelper

std::vector<PackPaintVO> readObjects(ByteBuffer& in, int fileId, int pageId) {
    auto paints = in.readList(PaintPackerHelper::PaintUnPack);
    for (PackPaintVO& paint : paints) {
        paint.fileId = fileId;
        paint.pageId = pageId;
    }
    return paints;
}

// The cursor must stand at the command body, behind any base record. The body names no room, so
// the caller supplies it. The file and page ids are read before the objects, which are stamped
// with them.
PackPaintWithCommandVO buildPaintCommand(ByteBuffer& in, int roomId) {
    PackPaintWithCommandVO command;
    command.roomId = roomId;
    command.fileId = in.readI32();
    command.pageId = in.readI16();
    command.frame = in.readI16();
    command.operation = PaintOperation{in.readI8()};
    command.paints = readObjects(in, command.fileId, command.pageId);
    return command;
}

/// A stored command keeps the command base record that it was sent with, also inside a response.
PackPaintWithCommandVO readStoredCommand(ByteBuffer& in) {
    // Reading the base record also moves the cursor to the command body. The room it names is used
    // instead of the frame's.
    const int roomId = ByteBaseCommandData::readCommand(in).roomId;
    return buildPaintCommand(in, roomId);
}

PackPaintCmdOut_2 readPageObjects(ByteBuffer& in, int roomId) {
    // Held in locals because `readObjects` needs both ids while the result is still being built.
    const int fileId = in.readI32();
    const int pageId = in.readI16();
    return {.fileId = fileId, .pageId = pageId, .paints = readObjects(in, fileId, pageId), .roomId = roomId};
}

PackPaintCmdOut_3 readPageCommands(ByteBuffer& in, int roomId) {
    PackPaintCmdOut_3 page{.fileId = in.readI32(), .pageId = in.readI16(), .commands = in.readList(readStoredCommand)};
    // The last command's room wins: rooms 4, 4 and 6 give 6. For an empty page, where `back` would
    // be undefined, the frame's room serves.
    page.roomId = page.commands.empty() ? roomId : page.commands.back().roomId;
    return page;
}

} // namespace

void PaintPacker::writePayload(const PackCmdInVO& record, ByteBuffer& out) const {
    using enum PackPaintType;
    switch (PackPaintType{record.commandType}) {
    case DOC_PAINT_TOOL: {
        const auto& live = as<PackPaintCmdIn_1>(record);
        // The same order as `buildPaintCommand` reads: file, page, frame, operation, then the
        // objects.
        out.writeI32(live.fileId).writeI16(live.pageId).writeI16(live.frame).writeI8(codeOf(live.operation));
        out.writeList(live.data, PaintPackerHelper::PaintPack);
        break;
    }
    case GET_DOC_PAINT_OBJECTS: {
        const auto& page = as<PackPaintCmdIn_3>(record);
        out.writeI32(page.fileId).writeI16(page.pageId);
        break;
    }
    // Both commands share one record type, which adds a frame to the file and page of the objects
    // request.
    case GET_DOC_PAINT_COMMANDS:
    case CLEAR_DOC_PAINT: {
        const auto& page = as<PackPaintCmdIn_2>(record);
        out.writeI32(page.fileId).writeI16(page.pageId).writeI16(page.frame);
        break;
    }
    }
}

void PaintPacker::readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) {
    using enum PackPaintType;
    switch (PackPaintType{commandType}) {
    case DOC_PAINT_TOOL:
        // Room and sender are taken from the base record, not from the payload.
        dispatch(PackPaintLiveEvent{PackPaintLiveEvent::PACK_PAINT_LIVE,
                                    {.paintWithCommand = buildPaintCommand(in, base.roomId), .sender = base.userId}});
        break;
    case GET_DOC_PAINT_OBJECTS:
        dispatch(PackPaintGetObjsEvent{PackPaintGetObjsEvent::PACK_PAINT_GET_OBJS, readPageObjects(in, base.roomId)});
        break;
    case GET_DOC_PAINT_COMMANDS:
        dispatch(PackPaintGetCmdsEvent{PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS, readPageCommands(in, base.roomId)});
        break;
    case CLEAR_DOC_PAINT:
        // Takes file and page; unlike in the request, no frame is read.
        dispatch(PackPaintGetClearEvent{PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS,
                                        {.fileId = in.readI32(), .pageId = in.readI16()}});
        break;
    }
}

} // namespace velquo
