/*
 * Feeds hand-written protocol frames to a message router and checks the events that come out on
 * its bus, field by field. Payloads are written as hex text, a temporary listener copies the
 * resulting events, and their fields are joined into one line of text for comparison. The usual
 * path also sends the message with its end cut off and expects silence. One rig serves a whole
 * test, so state such as the last heartbeat request carries over between frames. Complete messages
 * can also be saved as seeds for fuzzing.
 */
#include "events/packer/PackChatEvents.h"
#include "events/packer/PackErrorMessageEvent.h"
#include "events/packer/PackFileEvents.h"
#include "events/packer/PackMeetingEvents.h"
#include "events/packer/PackPaintEvents.h"
#include "events/packer/PackRoomEvents.h"
#include "events/packer/PackSystemEvents.h"
#include "events/packer/PackUserEvents.h"
#include "platform/base/Concat.h"
#include "platform/time/Clock.h"
#include "rehearsal/Message.h"
#include "support/LogCapture.h"
#include "support/ProtocolRig.h"

#include <QFile>

#include <gmock/gmock.h>

namespace velquo::test {
namespace {

using rehearsal::Message;
using rehearsal::MessageId;

/// The fields as one line, so that a whole record is compared at a glance.
QString row(const auto&... fields) {
    // Fields are parted by single spaces, so an empty text shows up as two spaces in a row in the
    // expected line.
    return QStringList{toText(fields)...}.join(' ');
}

// Overload resolution prefers this plain function to the variadic template, so a user passed alone
// is spelled out field by field. The same goes for the room and setting overloads.
QString row(const UserVO& u) {
    return row(u.roomId, u.lastRoomId, u.userId, u.role, u.userName, u.nickName, u.fromType, u.currentMarkNum,
               u.mainTeacher, u.auth, u.isSpeakOn, u.isVideoOn, u.joinTime);
}

QString row(const RoomVO& r) {
    return row(r.roomId, r.roomType, r.roomName, r.hosterId, r.focusDocumentId, r.focusDraftId, r.focusMediaId,
               r.focusUserId, r.focusNavigationTab);
}

QString row(const RoomSettingVO& s) {
    return row(s.roomId, s.isGrabMic, s.isRandomSelect, s.isCountdown, s.isVote, s.isBgMusic, s.onlyDeleteFiles,
               s.isVedioLive, s.liveStreamName, s.isScreenShare, s.screenShareStreamName, s.screenWidth,
               s.screenHeight);
}

// The spaces group the digits by field and are skipped by QByteArray::fromHex. Strings carry a
// two-byte length before their UTF-8 bytes, so "0003 e5b08f" is the one character 小.
const QByteArray IDENTITY = "00000007 09 0001 61 0003 e5b08f 00000017 00000003 01";
// Built from IDENTITY, so it must stay below it: constants in one file are initialized from top to
// bottom. The value 0x206 gives the authority 518, and the bytes 01 02 read as speaking on and
// video off.
const QByteArray USER = "00000002 00000003" + IDENTITY + "ffffff 00000206 ffffffff 01 02 0000000100000001";
const QString USER_ROW = "2 3 7 9 a 小 23 3 1 518 true false 4294967297";
const QByteArray ROOM = "00000002 02 0001 67 00000007";
// The third byte is 02 and still reads as true in the expected row, unlike the 02 in a user
// record, which reads as off.
const QByteArray SETTING = "01 00 02 00 00 01 01 0001 6c 01 0001 73 00000400 00000300";
// Starts with a space because the tests put the room id in front: "0" where the reader leaves it
// unset, "2" where it is copied from the room.
const QString SETTING_ROW = " true false true false false true true l true s 1024 768";
// Page count 6, current page 2, frame -1 and the float 2.75.
const QByteArray POSITION = "0006 0002 ffff 40300000";

// The type is given as four hex digits and decides which tail has to follow the head. The creation
// time 53c5e7f3 is a 32-bit float, 12969971 * 2^17 = 1700000038912, so at this size it moves in
// steps of 131072.
QByteArray fileHead(const char* type) {
    return "00000009 0001 6e 0001 72 0000" + QByteArray(type) +
           "00000002 03 00000004 0001 63 53c5e7f3 00000006 0001 6d 00000007 0001 75 0001 65 0001 74 0001 31";
}

const QByteArray PDF_FILE = fileHead("0005") + POSITION;

// The tail depends on the type and may be empty. In the style, c8 is a signed byte and gives the
// thickness -56, the alpha is sent in hundredths so that 1c = 28 becomes 0.28, and the fill colour
// 80000001 stays unsigned as 2147483649.
QByteArray paintObject(const char* type, const char* tail) {
    return "00000007 fffffffe 00000063 3f000000  00ffa500 02 c8 0000001c 80000001" + QByteArray(type) +
           "01 3f800000 40000000 40400000 40800000 00000003" + tail;
}

/// Every event that the room packer raises.
constexpr std::array ROOM_EVENTS{PackRoomGetInitDataEvent::GET_INIT_DATA,
                                 PackRoomGetRoomListEvent::GET_ROOM_LIST,
                                 PackRoomEvent::UPDATE,
                                 PackRoomEvent::DELETE_ROOM,
                                 PackRoomEvent::CREATE_ROOMS,
                                 PackRoomEvent::TEMP_BACK_TO_MAINROOM,
                                 PackRoomEvent::DELETE_ROOMS,
                                 PackRoomCreateRoomEvent::CREATE_ROOM,
                                 PackRoomChangeHostNotfyEvent::CHANGE_HOST_NOTIFY,
                                 PackRoomChangeSettingEvent::CHANGE_SETTING};
/// Every event that the system packer raises.
constexpr std::array SYSTEM_EVENTS{PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING,
                                   PackSystemCountDownEvent::PACK_SYSTEM_COUNT_DOWN,
                                   PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_START,
                                   PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_JIAJIA,
                                   PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END,
                                   PackSystemVoteStopEvent::PACK_SYSTEM_VOTE_STOP,
                                   PackSystemVoteOpenEvent::OPEN_VOTE,
                                   PackSystemSyncMouseFollowEvent::PACK_SYSTEM_SYNC_MOUSE_FOLLOW,
                                   PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING,
                                   PackSystemEvent::RANDOM_START,
                                   PackSystemEvent::RANDOM_SELECT,
                                   PackSystemEvent::SYNC_NAV_TAB,
                                   PackSystemEvent::SYNC_VIDEO_LIVE_ON,
                                   PackSystemEvent::SYNC_SCREEN_SHARE_ON,
                                   PackSystemEvent::CHANGE_ALL_SETTING,
                                   PackSystemEvent::CHANGE_SESSION_MODE};

// Shared steps for sending a message and getting back the one event it should raise. GoogleTest
// builds a new fixture for each test, so no router state passes from one test to the next.
class Decoding : public testing::Test {
protected:
    /// The events of one type and class that a frame raises.
    template <typename EventClass>
    std::vector<EventClass> eventsOf(EventType type, const QByteArray& frame) {
        std::vector<EventClass> events;
        // The events are copied, so they outlive the dispatch. The lambda holds a reference to the
        // local vector, which is why the listener has to be off the bus before this method
        // returns.
        const Listener record = [&](EventClass& event) { events.push_back(event); };
        rig.bus().addEventListener(type, record);
        rig.router().unpack(frame);
        rig.bus().removeEventListener(type, record);
        return events;
    }

    /// A command of user 42 in room 3, sent at the time 1000.
    static Message command(MessageId id, const QByteArray& hex) {
        Message message = Message::command(id, QByteArray::fromHex(hex), 42, 3);
        // Readers that pass on the time of sending are expected to give 1000, as the meeting
        // notice does.
        message.sendTime = 1000;
        return message;
    }

    /// Which of the `watched` types the frames of a chunk raise, in order.
    std::vector<std::string_view> typesRaised(const QByteArray& chunk, std::span<const EventType> watched) {
        std::vector<std::string_view> raised;
        // One listener serves the whole watched list, so types raised by different frames end up
        // in a single sequence in order of arrival, and an unexpected type shows up as an extra
        // entry.
        const Listener record = [&](Event& event) { raised.emplace_back(event.type()); };
        for (const EventType type : watched)
            rig.bus().addEventListener(type, record);
        rig.router().unpack(chunk);
        for (const EventType type : watched)
            rig.bus().removeEventListener(type, record);
        return raised;
    }

    // A wrong count is reported but does not stop the test, so at(0) is what ends it: with no
    // event it throws instead of reading past the end. Seeds are saved here, which keeps the
    // shortened messages of receive out of the corpus.
    template <typename EventClass>
    EventClass only(EventType type, const Message& message) {
        keepAsSeed(message);
        const auto events = eventsOf<EventClass>(type, message.frame());
        EXPECT_EQ(events.size(), 1U) << std::string_view(type);
        return events.at(0);
    }

    /// Also checks that the message raises nothing when it is cut short anywhere.
    template <typename EventClass>
    EventClass receive(EventType type, MessageId id, const QByteArray& hex = {}) {
        // A payload of 8 bytes is sent eight times, with 7 bytes down to 0, before it is sent
        // whole. The hex must therefore hold no spare byte at its end, or the first cut would
        // still decode and fail the check. An empty payload skips the loop.
        for (Message cut = command(id, hex); !cut.payload.isEmpty();) {
            cut.payload.chop(1);
            EXPECT_TRUE(eventsOf<EventClass>(type, cut.frame()).empty())
                << std::string_view(type) << cut.payload.size();
        }
        return only<EventClass>(type, command(id, hex));
    }

    // System commands share module 7 and one event class whose value is a variant, so std::get
    // throws when the reader filled in another record than the one named.
    template <typename Record>
    Record receiveSystem(EventType type, int commandType, const QByteArray& hex = {}) {
        return std::get<Record>(receive<PackSystemEvent>(type, {7, commandType}, hex).value);
    }

    // Goes through only and not receive, because a file record that ends early is still delivered
    // with what was read, so a cut message would not be silent.
    template <typename File>
    File addedFile(const QByteArray& record) {
        const auto added = only<PackFileAddFileEvent>(PackFileAddFileEvent::ADD_FILE,
                                                      command({4, 2}, "00000002 00000003 00000001" + record))
                               .result;
        EXPECT_EQ(added.listId, 3);
        const FileVO& file = *added.files.at(0);
        // The cast below would also accept a class derived from File, so the exact class is
        // compared first. This matters for FileVO itself, which the document and media records can
        // be cast from.
        EXPECT_TRUE(typeid(file) == typeid(File));
        // Returned by value, since the reference points into the local event result.
        return dynamic_cast<const File&>(file);
    }

    // Within a test the calls share this router and bus, so a listener left behind or a heartbeat
    // time stored by one call would reach the next.
    ProtocolRig rig;

private:
    /// With VELQUO_SEED_FOLDER set, these tests write the fuzz target's seed corpus, one file a test.
    static void keepAsSeed(const Message& message) {
        const QString folder = qEnvironmentVariable("VELQUO_SEED_FOLDER");
        QFile seed(folder + '/' + testing::UnitTest::GetInstance()->current_test_info()->name());
        // Append mode strings the messages of one test together in its file, and running again on
        // the same folder makes the file grow. The folder is tested first, so without the variable
        // no file is opened.
        if (!folder.isEmpty() && seed.open(QIODevice::Append))
            seed.write(message.frame());
    }
};

// The same user record follows three different base records, and it is found only if the base
// record was read to its exact end.
TEST_F(Decoding, BaseRecords) {
    const auto joined = [&](const char* start) {
        const auto events = eventsOf<PackUserJoinRoomEvent>(PackUserJoinRoomEvent::PACK_USER_JION_ROOM,
                                                            QByteArray::fromHex(start + USER));
        return row(events.at(0).result.roomId, events.at(0).result.timestamp, events.at(0).result.uservo.userId);
    };
    // The length counts what follows the eight-byte header, here 17 bytes of base record and 51 of
    // user: 68 = 0x44. The time 00000000ffffffff must come out as 4294967295, not as -1.
    EXPECT_EQ(joined("00000044 00 01 0006 0004  0000002a 00000003 00000000ffffffff 02"), "3 4294967295 7");
    // Here the base record ends in 04, which brings a counted list of two ids along, 5 and 6. That
    // adds 12 bytes, so the length is 80 = 0x50, and the time needs more than 32 bits.
    EXPECT_EQ(joined("00000050 08 01 0006 0004  0000002a 00000003 0000000100000000 04 00000002 00000005 00000006"),
              "3 4294967296 7");
    // A response, marked by the byte 02, starts with its time 9, code 1 and the text "ok". It
    // names no room, so the room id stays 0.
    EXPECT_EQ(joined("00000047 08 02 0006 0004  0000000000000009 00000001 0002 6f6b 0000002a"), "0 9 7");
}

TEST_F(Decoding, NegativeCodeRaisesTheErrorInsteadOfThePayload) {
    // Command 1 of these modules would otherwise lead to eight different readers, yet a negative
    // code takes the same way out in each. The code -100002 is turned into the text of its
    // constant.
    for (int module = 1; module <= 8; ++module)
        EXPECT_EQ(
            only<PackErrorMessageEvent>(PackErrorMessageEvent::PACK_ERROR_MESSAGE, Message::error({module, 1}, -100002))
                .obj,
            ErrorConstants::SESSION_IS_CLOSE);
    // The closing message needs no payload, so an error for it could easily pass as the real one;
    // the code has to be checked before the event is chosen.
    EXPECT_TRUE(eventsOf<Event>(PackMeetingEvent::PACK_MEETING_CLOSED, Message::error({1, 2}, -1).frame()).empty());
    EXPECT_TRUE(
        eventsOf<Event>(PackErrorMessageEvent::PACK_ERROR_MESSAGE, Message::error({20, 0}, -1).frame()).empty());
}

TEST_F(Decoding, Meeting) {
    // After the identity come mode 1, authority 4, class mode 3, setting 0x152 = 338 and session
    // mode 0x66 = 102.
    const auto reply =
        std::get<LoginReply>(receive<PackMeetingEvent>(PackMeetingEvent::PACK_MEETING_CONNECTED, {1, 1},
                                                       "00000002" + IDENTITY + "01 00000004 03 00000152 66")
                                 .obj);
    // The reply carries a room and an identity but no previous room, authority, switches or join
    // time, so these show their defaults, with NaN for the time.
    EXPECT_EQ(row(reply.user), "2 0 7 9 a 小 23 3 1 0 false false NaN");
    EXPECT_EQ(
        row(reply.mode, reply.allowedSessionAuthority, reply.currentClassMode, reply.setting, reply.currentSessionMode),
        "1 4 3 338 102");

    receive<PackMeetingEvent>(PackMeetingEvent::PACK_MEETING_CLOSED, {1, 2});
    // The payload is empty: user 42 and room 3 come from the base record of the command.
    const auto dropped =
        std::get<DroppedUser>(receive<PackMeetingEvent>(PackMeetingEvent::PACK_MEETING_DISCONNECT, {1, 3}).obj);
    EXPECT_EQ(row(dropped.userId, dropped.roomId), "42 3");

    const auto notice =
        receive<PackMessageNotifyEvent>(PackMessageNotifyEvent::PACK_MESSAGE_NOTIFY, {8, 1}, "000015b3 0001 6d").obj;
    EXPECT_EQ(row(notice.type, notice.msg, notice.timestamp), "5555 m 1000");
}

TEST_F(Decoding, HeartbeatMeasuresFromTheLastRequest) {
    Clock::freeze();
    const auto roundTrip = [&](const char* frame) {
        return eventsOf<PackHeartBeatEvent>(PackHeartBeatEvent::HEART, QByteArray::fromHex(frame)).at(0).time;
    };
    // No heartbeat has been packed yet, and the round trip is then given as 1000 ms.
    EXPECT_EQ(roundTrip("00000000 00 03 0014 0000"), 1000ms);
    PackHeartBeatCmd beat;
    // The packed bytes are not needed. Packing is what notes the time of the request, from which
    // the next answer is measured.
    std::ignore = rig.router().pack(beat);
    Clock::advance(250ms);
    EXPECT_EQ(roundTrip("00000000 00 03 0007 0001"), 250ms) << "its kind counts, not its module";
    // This frame has the kind 01 and counts as a heartbeat by its id 9, 1. The earlier answer did
    // not use up the request's time and the clock stands still, so the result is 250 ms again.
    EXPECT_EQ(roundTrip("00000000 00 01 0009 0001"), 250ms);
}

TEST_F(Decoding, Chat) {
    // The time travels as text: the length 000d announces 13 digits, which become the number
    // 1700000000001.
    const auto line =
        receive<PackChatEvent>(PackChatEvent::PACK_CHAT_RECEIVE, {5, 1},
                               "00000007 00000009 0001 61 0003 e5b08f 00000002 000d 31373030303030303030303031")
            .obj;
    EXPECT_EQ(row(line.userId, line.toUserId, line.nickName, line.content, line.contentType, line.timeStamp),
              "7 9 a 小 2 1700000000001");
    // The text "x" is no number and gives NaN. It is tested with isnan because NaN is not equal
    // even to itself.
    EXPECT_TRUE(std::isnan(
        receive<PackChatEvent>(PackChatEvent::PACK_CHAT_RECEIVE, {5, 2}, "00000007 00000000 0000 0000 00000000 0001 78")
            .obj.timeStamp));
}

TEST_F(Decoding, User) {
    // Here the user id comes before the room id, while the hands-up and focus messages below send
    // the room first.
    const auto left = std::get<PackUserOut_2>(
        receive<PackUserEvent>(PackUserEvent::PACK_USER_LEAVE_ROOM, {6, 2}, "00000007 00000002").out);
    EXPECT_EQ(row(left.userId, left.roomId), "7 2");
    EXPECT_EQ(
        row(receive<PackUserJoinRoomEvent>(PackUserJoinRoomEvent::PACK_USER_JION_ROOM, {6, 4}, USER).result.uservo),
        USER_ROW);

    // The previous room is sent as 0 and comes out as 1, the newcomer's own room. The switches 02
    // 01 read as off and on, the reverse of USER, and a join time of 0 stays 0.
    const QByteArray newcomer = "00000001 00000000" + IDENTITY + "000000 00000000 00000000 02 01 0000000000000000";
    const auto list = receive<PackUserGetRoomUsersEvent>(PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST, {6, 5},
                                                         "0000270f 00000002" + USER + newcomer)
                          .result;
    EXPECT_EQ(row(list.roomId, list.uservos.size()), "9999 2");
    EXPECT_EQ(row(list.uservos.at(1)), "1 1 7 9 a 小 23 3 1 0 false true 0");

    // The switch byte is 02 and reads as on here, though the same value means off inside a user
    // record.
    const auto right =
        receive<PackUserSynAuthEvent>(PackUserSynAuthEvent::PACK_USER_SYN_AUTH, {6, 7}, "00000007 02 00000200");
    EXPECT_EQ(row(right.userId, right.isOn, right.auth), "7 true 512");
    EXPECT_EQ(row(receive<PackUserSynAudioEvent>(PackUserSynAudioEvent::PACK_USER_SYN_AUDIO, {6, 9}, USER).user),
              USER_ROW);
    EXPECT_EQ(row(receive<PackUserSynVideoEvent>(PackUserSynVideoEvent::PACK_USER_SYN_VIDEO, {6, 10}, USER).user),
              USER_ROW);

    const auto hand = std::get<PackUserOut_15>(
        receive<PackUserEvent>(PackUserEvent::SYNC_USER_HANDS_UP, {6, 15}, "00000002 00000007 01").out);
    EXPECT_EQ(row(hand.roomId, hand.userId, hand.isHandsUp), "2 7 true");
    const auto focus = std::get<PackUserOut_16>(
        receive<PackUserEvent>(PackUserEvent::SET_FOCUS_USER, {6, 16}, "00000002 00000007 01").out);
    EXPECT_EQ(row(focus.targetRoomId, focus.focusUserId, focus.isFocus), "2 7 true");
}

TEST_F(Decoding, RoomInitialData) {
    // After the settings come tab 2, music 5 with status 6 and volume 7, four focus ids and a
    // count of three files, each followed by its list of rooms.
    const auto data = receive<PackRoomGetInitDataEvent>(
                          PackRoomGetInitDataEvent::GET_INIT_DATA, {2, 3},
                          ROOM + SETTING + "02 00000005 06 07  0000000b 0000000c 0000000d 0000000e  00000003" +
                              PDF_FILE + "0004 327c337c" + PDF_FILE + "0003 327c33" + PDF_FILE + "0000")
                          .result;
    // The focus ids are kept in the data itself, so those of the room stay 0, and the settings
    // likewise get no room id.
    EXPECT_EQ(row(data.room), "2 2 g 7 0 0 0 0 0");
    EXPECT_EQ(row(data.roomSetting), "0" + SETTING_ROW);
    EXPECT_EQ(row(data.currentTab, data.musicId, data.musicStatus, data.musicVolume), "2 5 6 7");
    // The second focus id is the media and the third the draft. In the room lists of the next test
    // the second goes to the draft and the third to the media.
    EXPECT_EQ(row(data.focusDocument, data.focusMedia, data.focusDraft, data.focusUserId), "11 12 13 14");
    // A room id counts once a bar closes it: "2|3|" gives 2 and 3, "2|3" gives just 2, and an
    // empty text gives none.
    EXPECT_EQ(data.files.at(0)->roomIds, (QStringList{"2", "3"}));
    EXPECT_EQ(data.files.at(1)->roomIds, QStringList{"2"});
    EXPECT_TRUE(data.files.at(2)->roomIds.isEmpty());
}

TEST_F(Decoding, RoomsAndGroups) {
    const QByteArray focus = "0000000b 0000000c 0000000d";
    const auto list = receive<PackRoomGetRoomListEvent>(PackRoomGetRoomListEvent::GET_ROOM_LIST, {2, 4},
                                                        "00000001" + ROOM + SETTING + focus + "00000001" + IDENTITY)
                          .result;
    // The room takes the three focus ids 11, 12 and 13 itself here; the focused user and the tab
    // are not sent and stay 0.
    EXPECT_EQ(row(list.roomList.at(0)), "2 2 g 7 11 12 13 0 0");
    // Unlike in the initial data, the settings take over the id of the room they follow.
    EXPECT_EQ(row(list.roomSettingList.at(0)), "2" + SETTING_ROW);
    // The identity is sent without a room, so the user gets room 2 from the room that lists it.
    EXPECT_EQ(row(list.userList.at(0)), "2 0 7 9 a 小 23 3 1 0 false false NaN");

    const auto groups = std::get<PackRoomOt_12>(
        receive<PackRoomEvent>(PackRoomEvent::UPDATE, {2, 10},
                               "00000001" + ROOM + SETTING + focus + "03 00000001" + PDF_FILE + "02 00000001" + USER)
            .result);
    EXPECT_EQ(row(groups.roomList.at(0)), "2 2 g 7 11 12 13 0 3");
    // Files are grouped under the id of their room, so the PDF is looked up under 2. The mode is
    // the byte 02 between the files and the users.
    EXPECT_EQ(row(groups.roomSettings.at(0).roomId, groups.filesDic.at(2).at(0)->id, groups.mode), "2 9 2");
    EXPECT_EQ(row(groups.userList.at(0)), USER_ROW);

    // Room 4, mode 1 and tab 3, then the focus ids with the focused user 14, one file and one
    // user.
    const QByteArray deletedRoom = "00000004 01 03" + focus + "0000000e 00000001" + PDF_FILE + "00000001" + USER;
    const auto deleted =
        std::get<PackRoomOt_15>(receive<PackRoomEvent>(PackRoomEvent::DELETE_ROOM, {2, 15}, deletedRoom).result);
    EXPECT_EQ(row(deleted.deleteRoomId, deleted.mode, deleted.files.at(0)->id, deleted.userList.at(0).userId),
              "4 1 9 7");
    // The main room's id, name and host are not in the message: the id and host show 0 and the
    // empty name leaves two spaces. The focus ids and tab are the sent ones.
    EXPECT_EQ(row(deleted.mainRoom), "0 1  0 11 12 13 14 3");
    // Deleting all rooms but the main one is a request only: what comes back under its number is read as nothing.
    EXPECT_THAT(typesRaised(command({2, 14}, deletedRoom).frame() + command({2, 7}, "04 01").frame(), ROOM_EVENTS),
                testing::ElementsAre(std::string_view(PackRoomChangeSettingEvent::CHANGE_SETTING)));

    const auto created =
        receive<PackRoomCreateRoomEvent>(PackRoomCreateRoomEvent::CREATE_ROOM, {2, 21}, ROOM + SETTING).result;
    EXPECT_EQ(row(created.room.roomId, row(created.setting)), "2 0" + SETTING_ROW);
    // Cutting eight hex digits off USER removes its room id 2, so the second user is the same
    // person in room 4. The old host comes first.
    const auto hosts = receive<PackRoomChangeHostNotfyEvent>(PackRoomChangeHostNotfyEvent::CHANGE_HOST_NOTIFY, {2, 16},
                                                             USER + "00000004" + USER.mid(8))
                           .result;
    EXPECT_EQ(row(hosts.oldHoster.roomId, hosts.newHoster.roomId), "2 4");
    const auto change =
        receive<PackRoomChangeSettingEvent>(PackRoomChangeSettingEvent::CHANGE_SETTING, {2, 7}, "04 01").result;
    EXPECT_EQ(row(change.auth, change.isOn), "4 true");
}

TEST_F(Decoding, FileRecords) {
    const auto pdf = addedFile<DocumentVO>(PDF_FILE);
    EXPECT_EQ(row(pdf.id, pdf.fileName, pdf.relativePath, pdf.fileType, pdf.size, pdf.status, pdf.creatorId,
                  pdf.createUser, pdf.createTime),
              "9 n r 5 2 3 4 c 1700000038912");
    EXPECT_EQ(row(pdf.remoteId, pdf.remoteUrl, pdf.openUserId, pdf.pathUrl, pdf.ext, pdf.tempFileId, pdf.slideStr),
              "6 m 7 u e t 1");
    // A PDF sends no picture of its own, so its path u stands in for it.
    EXPECT_EQ(row(pdf.totalPageNum, pdf.currentPage, pdf.currentFrame, pdf.currentPosition, pdf.pictureUrl),
              "6 2 -1 2.75 u");

    // Type 2 ends in a version number and gets the fixed default picture instead of its path.
    const auto slides = addedFile<DocumentVO>(fileHead("0002") + POSITION + "00000005");
    EXPECT_EQ(row(slides.version, slides.pictureUrl), "5 assets/paint/default.jpg");
    // Type 9 sends a counted list of page pictures and uses the first, a, as its own. Type 8 below
    // sends such a list too but keeps the path u.
    const auto office = addedFile<DocumentVO>(fileHead("0009") + POSITION + "00000002 0001 61 0001 62");
    EXPECT_EQ(row(office.pagePicUrls.join(','), office.pictureUrl), "a,b a");
    const auto board = addedFile<DocumentVO>(fileHead("0008") + POSITION + "00000001 0001 61");
    EXPECT_EQ(row(board.pagePicUrls.join(','), board.pictureUrl), "a u");
    EXPECT_EQ(addedFile<DocumentVO>(fileHead("0006") + POSITION + "00000000").pictureUrl, "u");
    // The type 0x63 = 99 has no tail here, and the record is still read as a document with its
    // page position.
    EXPECT_EQ(addedFile<DocumentVO>(fileHead("0063") + POSITION).totalPageNum, 6);

    // Media replaces the page position with the seek time 1.5, a subtitle file and sequence 4,
    // then two pairs of bitrate and address: 8 with v, 9 with w.
    const auto video =
        addedFile<MediaVO>(fileHead("0003") + "3fc00000 0001 73 00000004 00000002 00000008 0001 76 00000009 0001 77");
    EXPECT_EQ(row(video.seekTime, video.subtitleFile, video.sequence, video.mediaFileProps.at(1).bitrate,
                  video.mediaFileProps.at(1).fileUrl),
              "1.5 s 4 9 w");
    // Type 0 gives a plain FileVO, and the bytes after the head, 78 79, are kept unread as "xy".
    EXPECT_EQ(addedFile<FileVO>(fileHead("0000") + "7879").data, "xy");
}

TEST_F(Decoding, BrokenFileRecordIsKeptAsFarAsRead) {
    // Must exist before the records are read, or the message checked at the end would be missed.
    const LogCapture log;
    // The record stops after two of the four bytes of its size. The id and name are kept, and the
    // size shows 1 because none was read.
    const auto video = addedFile<MediaVO>("00000009 0001 6e 0001 72 0000 0003 0000");
    EXPECT_EQ(row(video.id, video.fileName, video.size), "9 n 1");
    // The count claims 2147483647 pages but the data holds one, so reading ends with the data and
    // keeps that page.
    EXPECT_EQ(addedFile<DocumentVO>(fileHead("0006") + POSITION + "7fffffff 0001 61").pagePicUrls, QStringList{"a"});
    EXPECT_TRUE(log.contains("解析失败 file.id    =9"));
}

TEST_F(Decoding, FileStates) {
    const auto assigned =
        receive<PackFileAssignFileEvent>(PackFileAssignFileEvent::ASSIGN_FILE, {4, 1}, "00000009 00000002 0002 317c 01")
            .result;
    EXPECT_EQ(row(assigned.fileId, assigned.roomId, assigned.fileRoomIds, assigned.isAssgin), "9 2 1| true");
    const auto page = receive<PackFileSyncFileStateEvent>(PackFileSyncFileStateEvent::SYNC_FILE_STATE, {4, 3},
                                                          "00000009 04 0006 0007 0003 ffff 40300000 00000005 0001 31")
                          .result;
    // The position is sent as 2.75 and comes out as 2 here, whereas a file record with the same
    // four bytes keeps the fraction.
    EXPECT_EQ(row(page.id, page.status, page.totalPageNum, page.totalFrames, page.currentPage, page.currentFrame,
                  page.currentPosition, page.openUserId, page.slideStr),
              "9 4 6 7 3 -1 2 5 1");
    const auto play = receive<PackFileSyncMediaStateEvent>(PackFileSyncMediaStateEvent::SYNC_MEDIA_STATE, {4, 4},
                                                           "00000009 03 3fc00000 00000004 00000005")
                          .result;
    EXPECT_EQ(row(play.id, play.status, play.seekTime, play.sequence, play.openUserId), "9 3 1.5 4 5");
    const auto removed =
        std::get<RemovedFile>(receive<PackFileEvent>(PackFileEvent::REMOVE_FILE, {4, 5}, "00000001 00000009").result);
    EXPECT_EQ(row(removed.listId, removed.fileId), "1 9");
    const auto progress =
        receive<PackFileUpdateMediaStateEvent>(PackFileUpdateMediaStateEvent::UPDATE_MEDIA_STATE, {4, 7},
                                               "00000009 03 3fc00000 00000004 41000000 40000000")
            .result;
    // The last two floats are sent with the longest time first: 41000000 is 8 and 40000000 is 2.
    EXPECT_EQ(
        row(progress.id, progress.status, progress.seekTime, progress.sequence, progress.maxTime, progress.minTime),
        "9 3 1.5 4 8 2");
    const auto created = std::get<PackFileCmdOt_8>(
        receive<PackFileEvent>(PackFileEvent::CREATE_FILEID, {4, 8}, "0001 6b 00000009").result);
    EXPECT_EQ(row(created.key, created.fileId), "k 9");
}

TEST_F(Decoding, PaintLive) {
    // Four objects with different tails: two points for type 08, nothing for 10, a counted list of
    // points for 03 and a text for 0b. A wrong tail length would shift the objects after it.
    const auto live =
        receive<PackPaintLiveEvent>(
            PackPaintLiveEvent::PACK_PAINT_LIVE, {3, 1},
            "0098967f 0002 ffff 03 00000004" + paintObject("08", "40a00000 40c00000 40e00000 41000000") +
                paintObject("10", "") + paintObject("03", "00000002 3f800000 40000000 40400000 40800000") +
                paintObject("0b", "0001 74"))
            .obj;
    EXPECT_EQ(row(live.sender, live.paintWithCommand.operation), "42 3");

    // The conversion fills in room 3 and turns the operation 3 of the wire into 1.
    const CommandVo drawn = fromWire(live.paintWithCommand);
    EXPECT_EQ(row(drawn.roomId, drawn.fileId, drawn.pageIndex, drawn.frame, drawn.operation), "3 9999999 2 -1 1");
    // File and page come from the command around the object, while the start and end points 5 to 8
    // come from its tail.
    const PaintVO& arrow = drawn.paints.at(0);
    EXPECT_EQ(row(arrow.creatorId, arrow.paintId, arrow.rotation, arrow.paintObjectType, arrow.selected, arrow.cmdType,
                  arrow.fileId, arrow.pageId),
              "7 -2 0.5 8 true 3 9999999 2");
    EXPECT_EQ(row(arrow.x, arrow.y, arrow.width, arrow.height, arrow.startX, arrow.startY, arrow.endX, arrow.endY),
              "1 2 3 4 5 6 7 8");
    EXPECT_EQ(
        row(arrow.style.color, arrow.style.lineSytle, arrow.style.thickness, arrow.style.alpha, arrow.style.fillColor),
        "16753920 2 -56 0.28 2147483649");
    // Two points were announced, and the track keeps them flat as x, y, x, y.
    EXPECT_THAT(drawn.paints.at(2).track, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(drawn.paints.at(3).text, "t");
}

TEST_F(Decoding, PaintPages) {
    const auto objects = receive<PackPaintGetObjsEvent>(PackPaintGetObjsEvent::PACK_PAINT_GET_OBJS, {3, 2},
                                                        "00000009 0002 00000001" + paintObject("10", ""))
                             .obj;
    // Room 3 comes from the base record, and the object takes its page 2 from the reply around it.
    EXPECT_EQ(row(objects.fileId, objects.pageId, objects.roomId, objects.paints.at(0).pageId), "9 2 3 2");
    const auto cleared =
        receive<PackPaintGetClearEvent>(PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS, {3, 4}, "00000009 0002").data;
    EXPECT_EQ(row(cleared.fileId, cleared.pageId), "9 2");

    // Stored commands keep their command base record, although the reply is a response.
    const QByteArray stored = "00000009 0002 00000002"
                              "00000007 00000004 0000000000000001 04 00000001 00000005  00000009 0002 0001 01 00000000"
                              "00000007 00000005 0000000000000002 03  00000009 0002 0003 01 00000001" +
                              paintObject("10", "");
    // Sent as a reply, which receive cannot build, so the message goes straight to only.
    const auto page = only<PackPaintGetCmdsEvent>(PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS,
                                                  Message::reply({3, 3}, QByteArray::fromHex(stored)))
                          .obj;
    // The first stored command is in room 4 and the second in room 5. The page shows 5, the second
    // command's room, as a response names none itself.
    EXPECT_EQ(row(page.fileId, page.pageId, page.roomId, page.commands.at(0).roomId, page.commands.at(1).frame,
                  page.commands.at(1).paints.size()),
              "9 2 5 4 3 1");
}

TEST_F(Decoding, Votes) {
    const auto question =
        std::get<VoteQuestion>(receive<PackSystemVoteStartEvent>(PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_START,
                                                                 {7, 4}, "02 04 0000001e 0001 3f")
                                   .obj);
    EXPECT_EQ(row(question.voteType, question.size, question.second, question.description), "2 4 30 ?");
    // The tally arrives in the same event class as the question, under another type and with
    // another record in its variant.
    const auto tally =
        std::get<VoteTally>(receive<PackSystemVoteStartEvent>(PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_JIAJIA, {7, 5},
                                                              "01 00000003 0000001e")
                                .obj);
    EXPECT_EQ(row(tally.voteNowNum, tally.time), "3 30");
    const auto results = receive<PackSystemVoteEndEvent>(PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END, {7, 6},
                                                         "03 00000001 00000007 0001 61 05")
                             .obj;
    // The size 3 is a byte of its own and not the number of results, which is the count 1 after
    // it.
    EXPECT_EQ(
        row(results.size, results.result2.at(0).userId, results.result2.at(0).userName, results.result2.at(0).result),
        "3 7 a 5");
    // No payload to check, so what counts is that the event arrives exactly once.
    receive<PackSystemVoteStopEvent>(PackSystemVoteStopEvent::PACK_SYSTEM_VOTE_STOP, {7, 18});
    receive<PackSystemVoteOpenEvent>(PackSystemVoteOpenEvent::OPEN_VOTE, {7, 31});
}

TEST_F(Decoding, System) {
    EXPECT_EQ(
        receive<PackSystemSyncSettingEvent>(PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING, {7, 1}, "00000152")
            .obj,
        0x152);
    const auto count = receive<PackSystemCountDownEvent>(PackSystemCountDownEvent::PACK_SYSTEM_COUNT_DOWN, {7, 3},
                                                         "00000005 0000003c 01 02")
                           .obj;
    EXPECT_EQ(row(count.second, count.maxSecond, count.visibelRange, count.status), "5 60 1 2");
    // The reset flag is sent as 02 and reads as true. The drawn ids keep the order in which they
    // were sent, 9 before 7.
    const auto draw =
        receiveSystem<RollCallDraw>(PackSystemEvent::RANDOM_SELECT, 7, "03 02 00000002 00000009 00000007");
    EXPECT_EQ(row(draw.animationType, draw.needReset, draw.userIds.at(0), draw.userIds.at(1)), "3 true 9 7");
    const auto tab = receiveSystem<NavTabChange>(PackSystemEvent::SYNC_NAV_TAB, 9, "02");
    // The tab is the whole payload; the sender 42 is taken from the base record, as is room 3 in
    // the two messages below.
    EXPECT_EQ(row(tab.focusNavigationTab, tab.sendUserID), "2 42");
    const auto live = receiveSystem<PackSystemOut_10>(PackSystemEvent::SYNC_VIDEO_LIVE_ON, 10, "0001 6c 01");
    EXPECT_EQ(row(live.roomId, live.liveName, live.isOn), "3 l true");
    const auto share =
        receiveSystem<PackSystemOut_11>(PackSystemEvent::SYNC_SCREEN_SHARE_ON, 11, "0001 73 01 00000400 00000300");
    EXPECT_EQ(row(share.roomId, share.streamName, share.isOn, share.screenWidth, share.screenHeight),
              "3 s true 1024 768");
    const auto pointer =
        receive<PackSystemSyncMouseFollowEvent>(PackSystemSyncMouseFollowEvent::PACK_SYSTEM_SYNC_MOUSE_FOLLOW, {7, 12},
                                                "03 3f800000 40000000")
            .obj;
    EXPECT_EQ(row(pointer.status, pointer.x, pointer.y), "3 1 2");
    // The first byte is 00 and means that the change is for all members, so zero reads as true
    // here, against the other flags.
    const auto rights = receiveSystem<ClassRightsChange>(PackSystemEvent::CHANGE_ALL_SETTING, 16, "00 00 01 02");
    EXPECT_EQ(row(rights.allMember, rights.audioType, rights.vedioType, rights.paintType), "true 0 1 2");
    EXPECT_EQ(receiveSystem<PackSystemOut_22>(PackSystemEvent::CHANGE_SESSION_MODE, 22, "68").currentSessionMode,
              SessionMode::SESSION_BREAK);
    // Naming std::monostate checks that the event carries no record at all.
    receiveSystem<std::monostate>(PackSystemEvent::RANDOM_START, 77);

    // The background music's id, state and volume are read and dropped.
    EXPECT_THAT(typesRaised(command({7, 8}, "00000005 01 50").frame() + command({7, 9}, "02").frame(), SYSTEM_EVENTS),
                testing::ElementsAre(std::string_view(PackSystemEvent::SYNC_NAV_TAB)));
}

TEST_F(Decoding, VoiceSettings) {
    // The volume is the float 42a00000 = 80, echo suppression is sent as 02 and reads as true, and
    // ffffffe2 is the signed noise level -30.
    const QByteArray body = "00000007 01 42a00000 00000003 02 3f000000 00000004 ffffffe2 00000008 0001 6d 0001 68";
    constexpr EventType type = PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING;
    // Commands 13 and 15 share one layout and one event. Command 14 lies between them and raises
    // nothing even with the same body, so the two must not be treated as a range.
    for (const int commandType : {13, 15}) {
        const auto v = receive<PackSystemGetVoiceSettingEvent>(type, {7, commandType}, body).obj;
        EXPECT_EQ(row(v.userId, v.isAllow, v.volume, v.videoQuality, v.isEchosuppression, v.bufferTime,
                      v.framesPerPacket, v.noiseSuppressionLevel, v.encodeQuality, v.micros, v.enhancedOptionMode),
                  "7 true 80 3 true 0.5 4 -30 8 m h");
    }
    EXPECT_TRUE(eventsOf<Event>(type, command({7, 14}, body).frame()).empty());
}

} // namespace
} // namespace velquo::test
