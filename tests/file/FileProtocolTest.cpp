/*
 * Checks how messages between a simulated class server and the client change the client's files
 * and room, and which messages the client's own events send out. SetUp puts one document and one
 * video into the class and enters it, so the tests start with both files known. Incoming state
 * comes either through the classroom helper followed by sync(), or as a hand-built payload given
 * to receive(); the tests then read the model or the recorded events. The last test goes the other
 * way and compares outgoing bytes.
 */
#include "events/packer/PackFileEvents.h"
#include "file/cabinet/CabinetEvents.h"
#include "file/events/FileEvents.h"
#include "file/events/MediaEvents.h"
#include "file/model/IFileModel.h"
#include "paint/PaintEvents.h"
#include "session/room/IRoomModel.h"
#include "support/ClassroomTest.h"

#include <gmock/gmock.h>

namespace velquo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int DOCUMENT = 12;
constexpr int VIDEO = 13;
constexpr MessageId ASSIGN{4, 1}, ADD{4, 2}, DOCUMENT_STATE{4, 3}, MEDIA_STATE{4, 4}, REMOVE{4, 5},
    MEDIA_POSITION{4, 7};

class FileProtocolTest : public ClassroomTest {
protected:
    void SetUp() override {
        // Both files are put in before enter(), so no test has to add them first. The page count
        // of 5 is the limit that the clamping test runs into.
        classroom.files[DOCUMENT] = {.id = DOCUMENT, .path = "doc/file.jpg", .pageCount = 5};
        classroom.files[VIDEO] = {.id = VIDEO, .type = FileType::VIDEO, .path = "mp4:film.mp4"};
        enter();
    }

    IFileModel& files() const { return model<IFileModel>(); }
    RoomVO& room() const { return *model<IRoomModel>().getRoomById(1); }
};

TEST_F(FileProtocolTest, ADocumentStateIsClampedButTheTeachersPlaceIsKeptAsSent) {
    classroom.showDocument(DOCUMENT, FileStatus::OPEN, 7, -2);
    sync();
    const DocumentVO& document = *files().getDocument(DOCUMENT);
    // Pages count from 0, so with 5 pages the 7 becomes 4, and the frame of -2 becomes 0. The
    // teacher's fields keep 7 and -2.
    EXPECT_EQ(std::pair(document.currentPage, document.currentFrame), std::pair(4, 0));
    EXPECT_EQ(std::pair(document.teacherPageId, document.teacherFrameId), std::pair(7, -2));
    EXPECT_EQ(document.openUserId, TEACHER);
    EXPECT_EQ(room().focusDocumentId, DOCUMENT);

    classroom.showDocument(DOCUMENT, FileStatus::CLOSE, 3);
    sync();
    EXPECT_EQ(room().focusDocumentId, 0);
    // The close message names page 3, yet the teacher's page goes back to 0 instead of taking it.
    EXPECT_EQ(document.teacherPageId, 0);
}

TEST_F(FileProtocolTest, TheWhiteboardsStateOnlyTurnsItsPage) {
    const auto& pages = record<SetPaintIndexEvent>(SetPaintIndexEvent::SET_PAINT_INDEX);
    const auto& opens = record(FileEvent::OPEN);
    // The whiteboard has a file id of its own. Its state must neither open a file nor take the
    // room's focus.
    classroom.showDocument(FilePaintConstant::BLACKBOARD_FILE_ID, FileStatus::OPEN, 3);
    sync();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front().filePage, 3);
    EXPECT_THAT(opens, IsEmpty());
    EXPECT_EQ(room().focusDocumentId, 0);
}

TEST_F(FileProtocolTest, OnlyAPauseAndTheEndAskForASeek) {
    const auto& syncs = record<MediaEvent>(MediaEvent::SYNC);
    const auto& closes = record<MediaEvent>(MediaEvent::CLOSE);
    swallow(MediaEvent::SYNC);
    for (int status = 1; status <= 6; ++status)
        receive(MEDIA_STATE, Payload{}.i32(VIDEO).i8(status).f32(2.5).i32(0).i32(TEACHER));
    // No file has the id 99. The six statuses above account for the five SYNC events and the one
    // CLOSE expected below, so this message must raise neither.
    receive(MEDIA_STATE, Payload{}.i32(99).i8(1).f32(0).i32(0).i32(TEACHER));

    std::vector<bool> seeks;
    for (const MediaEvent& event : syncs)
        seeks.push_back(event.needSeek);
    EXPECT_THAT(seeks, ElementsAre(false, true, false, false, true));
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(FileProtocolTest, AssignmentsAndAdditionsSetAFilesRooms) {
    const auto roomsAfter = [this](int roomId, const char* listed, bool isAssigned) {
        receive(ASSIGN, Payload{}.i32(DOCUMENT).i32(roomId).utf(listed).flag(isAssigned));
        return files().getFile(DOCUMENT)->roomIds.join(',');
    };
    // The separator that ends the list must not add an empty room.
    EXPECT_EQ(roomsAfter(5, "1|5|", true), "1,5");
    // Unassigning cuts the received list at the named room: "1|3|" without 3 leaves 1, but without
    // 1 it leaves nothing, so room 3, listed behind it, goes as well.
    EXPECT_EQ(roomsAfter(3, "1|3|", false), "1");
    EXPECT_EQ(roomsAfter(1, "1|3|", false), "");

    classroom.addFile({.id = 20, .path = "new/file.jpg"});
    sync();
    // An added file has a room without any assignment message.
    EXPECT_THAT(files().getFile(20)->roomIds, ElementsAre("1"));
}

TEST_F(FileProtocolTest, AShownFileIsClosedBeforeItIsRemoved) {
    const auto& documentCloses = record<FileEvent>(FileEvent::CLOSE);
    const auto& mediaCloses = record<MediaEvent>(MediaEvent::CLOSE);
    room().focusDocumentId = DOCUMENT;
    room().focusMediaId = VIDEO;
    classroom.removeFile(DOCUMENT);
    classroom.removeFile(VIDEO);
    sync();

    ASSERT_EQ(documentCloses.size(), 1u);
    ASSERT_EQ(mediaCloses.size(), 1u);
    // Both events still hold their file, although the model has dropped it by now.
    EXPECT_NE(documentCloses[0].file, nullptr);
    EXPECT_NE(mediaCloses[0].file, nullptr);
    EXPECT_THAT(files().getAllFiles(), IsEmpty());
}

TEST_F(FileProtocolTest, RequestsGoOutWithTheirForwardTypesAndPayloads) {
    const auto expectSent = [this](MessageId id, Message::Forward forward, const Payload& payload) {
        const Message message = server.waitFor(id);
        EXPECT_EQ(message.forward, forward) << id.command;
        // Compared byte for byte, so the order and width of the fields count as much as their
        // values.
        EXPECT_EQ(message.payload, payload.bytes()) << id.command;
    };

    raise(PackFileToServerSyncFileStateEvent{PackFileToServerSyncFileStateEvent::SYNC_FILE_STATE,
                                             files().getDocument(DOCUMENT)});
    expectSent(DOCUMENT_STATE, Message::ROOM_BUT_SENDER,
               Payload{}.i32(DOCUMENT).i8(0).i16(5).i16(0).i16(0).i16(-1).f32(0).i32(SELF).utf(""));

    const auto media = files().getMedia(VIDEO);
    media->setStatus(MediaStatus::MEDIA_PLAY_END);
    media->seekTime = 1.5;
    // One payload serves both events: the position goes to the room and the state to the server
    // alone, but the bytes are equal. The 5 is the code of the status set above.
    const Payload mediaState = Payload{}.i32(VIDEO).i8(5).f32(1.5).i32(0).i32(SELF);
    raise(PackFileToServerUpdateMediaStateEvent{PackFileToServerUpdateMediaStateEvent::UPDATE_MEDIA_STATE, media});
    expectSent(MEDIA_POSITION, Message::ROOM, mediaState);
    raise(PackFileToServerSyncMediaStateEvent{PackFileToServerSyncMediaStateEvent::SYNC_MEIDA_STATE, media});
    expectSent(MEDIA_STATE, Message::SERVER, mediaState);

    raise(PackFileToServerAddFileEvent{PackFileToServerAddFileEvent::ADD_FILE, 1, 2, {}});
    expectSent(ADD, Message::SERVER, Payload{}.i32(1).i32(2).i32(0));

    ListFilePanelItemEvent tick{ListFilePanelItemEvent::CLICK};
    tick.vo = files().getFile(DOCUMENT);
    tick.roomId = 3;
    tick.isSetected = true;
    server.on(ASSIGN, [](auto&, auto&) {});
    raise(tick);
    expectSent(ASSIGN, Message::SESSION, Payload{}.i32(DOCUMENT).i32(3).flag(true));

    files().getFile(DOCUMENT)->remoteId = 40;
    raise(CourseFileEvent{CourseFileEvent::REMOVE_ROOM_FILE_BY_MATERIAL_ID, 40});
    // The event names the file by its remoteId, 40, while the request carries the room and the
    // file's own id, 12.
    expectSent(REMOVE, Message::SERVER, Payload{}.i32(1).i32(DOCUMENT));
    EXPECT_EQ(files().getFile(DOCUMENT), nullptr);
}

} // namespace
} // namespace velquo::test
