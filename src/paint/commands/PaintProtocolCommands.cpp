/*
 * Translates between paint commands and the records sent over the socket. Outgoing commands copy
 * an event into a record and send it; incoming ones turn a record into paint events. Live
 * commands, stored commands and replayed own commands all leave through received, so listeners
 * handle them alike.
 */
#include "paint/commands/PaintProtocolCommands.h"

#include "app/log/Logger.h"
#include "file/model/IFileModel.h"
#include "paint/model/PaintModel.h"
#include "platform/base/Concat.h"
#include "service/parse/JsonParser.h"

namespace velquo {
namespace {

// The ids are copied out first because the command itself is moved into the event.
PaintEvent received(CommandVo command) {
    const int fileId = command.fileId;
    const int page = command.pageIndex;
    return PaintEvent{PaintEvent::UPDATE_PAINT_ELEMENT, std::move(command), fileId, page};
}

} // namespace

void SePaintLiveCommand::execute() {
    const CommandVo& command = event().cmdVo;
    PackPaintCmdIn_1 record;
    std::ranges::transform(command.paints, std::back_inserter(record.data), toWire);
    record.fileId = command.fileId;
    record.pageId = command.pageIndex;
    record.frame = command.frame;
    record.operation = command.operation;
    send(record);
}

void SePaintGetCmdsCommand::execute() {
    PackPaintCmdIn_2 record;
    record.fileId = event().fileId;
    record.pageId = event().pageId;
    record.frame = event().frame;
    send(record);
    Logger::log_pm(concat("Get paint CMD send fileInfo :(fileId:", record.fileId, "page:", record.pageId, ")"));
}

void SePaintGetObjsCommand::execute() {
    PackPaintCmdIn_3 record;
    record.fileId = event().fileId;
    record.pageId = event().pageId;
    send(record);
}

void SePaintClearDocCommand::execute() {
    PackPaintCmdIn_2 record;
    // A clear uses the same record type as a request for stored commands, and the command type set
    // here tells them apart.
    record.commandType = codeOf(PackPaintType::CLEAR_DOC_PAINT);
    record.forwardType = PackCmdInVO::FORWARD_IN_CLASSROOM;
    record.fileId = event().fileId;
    record.pageId = event().pageId;
    record.frame = event().frame;
    send(record);
}

void RePaintLiveCommand::execute() {
    CommandVo command = fromWire(event().obj.paintWithCommand);
    // Logged before the move below, which empties the command.
    Logger::log(concat("收到画图命令:", command.paints.size(), "  =", JsonParser::quote(command)));
    dispatch(received(std::move(command)));
}

void RePaintGetCmdsCommand::execute() {
    const PackPaintCmdOut_3& reply = event().obj;
    // A refused reply leaves the page unfetched, so returning to it sends a new request.
    if (!isOfAnotherRoom(reply) && isWanted(reply.fileId, reply.pageId)) {
        // This check has to precede beginFetchedPage, which empties the objects and would make it
        // always fail.
        if (!paintModel->getPaintById(reply.fileId, reply.pageId).empty())
            dispatch(PaintEvent{PaintEvent::PAINT_RESET_DATA_CMD, {}, reply.fileId, reply.pageId});
        const auto ownCommands = paintModel->beginFetchedPage(reply.fileId, reply.pageId);
        for (const PackPaintWithCommandVO& stored : reply.commands) {
            // The reply's own page was marked as fetched just above, so isWanted would now refuse
            // it; the page comparison lets its commands through. Commands for other pages must
            // still pass isWanted.
            if (stored.pageId == reply.pageId || isWanted(stored.fileId, stored.pageId))
                dispatch(received(fromWire(stored)));
        }
        // Own changes go last, on top of the stored ones: with five stored commands and one line
        // drawn while waiting, the line is the sixth. Their undo steps are still in the model, as
        // beginFetchedPage leaves the history alone.
        for (const CommandVo& command : ownCommands)
            dispatch(received(command));
    }
    Logger::log_pm(concat("Get paint CMD end fileInfo :(CMD Length :", reply.commands.size(), ")"));
}

/// The own room may have changed while the reply was on its way. An empty reply need not name its room.
bool RePaintGetCmdsCommand::isOfAnotherRoom(const PackPaintCmdOut_3& reply) const {
    const auto self = userModel->userself();
    return self && reply.roomId != 0 && reply.roomId != self->roomId();
}

/// A page is fetched once, and of a presentation only while it is shown.
bool RePaintGetCmdsCommand::isWanted(int fileId, int page) const {
    const auto document = fileModel->getDocument(fileId);
    // With a presentation on page 4, a reply for page 3 is refused and one for page 4 is taken. A
    // file without a document is judged by the fetched flag alone.
    return !paintModel->isFetched(fileId, page) && !(document && document->isPPT && document->currentPage != page);
}

void RePaintClearDocCommand::execute() {
    const auto [fileId, page] = event().data;
    dispatch(PaintEvent{PaintEvent::PAINT_RESET_DATA_CMD, {}, fileId, page});
    // This also drops own changes still waiting for the fetch, so they are not replayed onto the
    // cleared page. The counts are refreshed afterwards and come out as 0.
    paintModel->clearPaint(fileId, page, ClearScope::HISTORY_AND_OBJECTS);
    refreshCounts(fileId, page);
}

} // namespace velquo
