/*
 * Takes the client through its entry into a classroom against the fixture's test server and checks
 * what leaves, in which order, and what the models hold afterwards. A test first shapes
 * `classroom` or the configuration and then calls `enter`, or uses `boot`, `startEntering` and
 * `waitUntilLive` where it has to listen or hold something back in between. Recorders are
 * references that go on collecting, so they are read after a wait such as `settle`, `sync` or
 * `waitUntil`.
 */
#include "events/packer/PackMeetingEvents.h"
#include "file/events/FileEvents.h"
#include "media/connection/NetConnectEvent.h"
#include "service/constants/StreamConstants.h"
#include "service/socket/ISocketService.h"
#include "session/alert/AlertEvent.h"
#include "session/meeting/IMeetingModel.h"
#include "session/meeting/MeetingEvent.h"
#include "session/meeting/MessageEvent.h"
#include "session/room/IRoomModel.h"
#include "session/setting/ISettingModel.h"
#include "session/setting/ISystemModel.h"
#include "session/setting/SystemModel.h"
#include "support/ClassroomTest.h"
#include "support/LogCapture.h"

#include <QScopedValueRollback>

namespace velquo::test {
namespace {

using EntryTest = ClassroomTest;
using testing::ElementsAre;

TEST_F(EntryTest, NoSocketIsOpenedUntilBothMediaConnectionsAreUp) {
    boot();
    bool holdsVideoBack = true;
    auto& successes = record<NetConnectEvent>(NetConnectEvent::SUCCESS);
    // The wait below counts two successes although the video one is stopped here, so the recorder
    // has to hear it before this listener does, while listeners of lower priority do not hear it
    // until it is raised again.
    bus().addEventListener(NetConnectEvent::SUCCESS,
                           [&](NetConnectEvent& success) {
                               if (holdsVideoBack && success.name == StreamConst::videoFMS)
                                   success.stopImmediatePropagation();
                           },
                           {.priority = 1});
    auto& logins = record(PackMeetingToServerEvent::CONNECT);

    startEntering();
    ASSERT_TRUE(waitUntil([&] { return successes.size() == 2; }));
    // Gives a login sent too early the time to show up; without this pause the two checks below
    // could pass merely because they ran first.
    settle();
    EXPECT_TRUE(logins.empty());
    EXPECT_EQ(server.connectionCount(), 0);

    holdsVideoBack = false;
    // The connection itself is already up, so repeating the withheld announcement is enough to let
    // the login go.
    raise(NetConnectEvent{NetConnectEvent::SUCCESS, StreamConst::videoFMS});
    waitUntilLive();
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(EntryTest, EachRequestWaitsForTheAnswerToTheOneBefore) {
    const Attendee own{.id = SELF};
    const Room mainRoom{.id = 1};
    const struct {
        // Ids of all messages that may have left when this request arrives, in order of sending; a
        // request sent too early would make the list longer than expected.
        MessageId request;
        const char* sentByThen;
        Message answer;
    } road[] = {
        {{1, 1}, "1/1", Message::reply({1, 1}, Payload{}.i32(1).add(own.identity()).i8(0).i32(0).i8(1).i32(0).i8(102))},
        {{6, 1}, "1/1 7/14 6/1", Message::command({6, 4}, own.record())},
        {{2, 3}, "1/1 7/14 6/1 2/3", Message::reply({2, 3}, mainRoom.record().add(QByteArray(27, 0)))},
        {{6, 5}, "1/1 7/14 6/1 2/3 6/5", Message::reply({6, 5}, Payload{}.i32(9999).i32(1).add(own.record()))},
        {{2, 4},
         "1/1 7/14 6/1 2/3 6/5 2/4",
         Message::reply({2, 4}, Payload{}.i32(1).add(mainRoom.record()).add(QByteArray(16, 0)))},
    };
    // Empty handlers take the place of the classroom's own answers, so that the loop below decides
    // when each answer goes out.
    for (const auto& step : road)
        server.on(step.request, [](auto&, const Message&) {});
    // This request stays unanswered for the whole test, which shows that no step of the entry
    // depends on its answer.
    server.on({6, 7}, [](auto&, const Message&) {});

    startEntering();
    for (const auto& [request, sentByThen, answer] : road) {
        server.waitFor(request);
        // Until the login is answered nothing else leaves, not even the beat with which `sync` asks.
        if (request == road[0].request)
            settle();
        else
            sync();
        // The chat right and the whiteboard's request travel in between.
        EXPECT_EQ(sent().remove(" 6/7").remove(" 3/3"), sentByThen);
        // Read before each answer goes out, so the flag is still false while 2/4 is pending, long
        // after the login request 1/1 was answered.
        EXPECT_FALSE(model<ISystemModel>().loginSuccessed());
        server.send(answer);
    }
    waitUntilLive();
    // The client puts 9999 into the request by itself: this message left before the reply that
    // carries the same number was sent.
    EXPECT_EQ(server.received({6, 5}).front().roomId, 9999);
}

TEST_F(EntryTest, TheClientLearnsTheSessionAndKeepsItsTokenOutOfTheLog) {
    const LogCapture log;
    classroom.teachingMode = TeachingMode::VIDEO_TEACHING;
    classroom.setting = bits(GlobalSettingConst::AUDIO_TEACHING, GlobalSettingConst::CAN_CHAT);
    classroom.join({.id = 20, .nickName = "张三"});
    classroom.join({.id = 21, .role = UserRoleType{5}});
    boot();
    auto& marquee = record<MessageEvent>(MessageEvent::MARQUEE);
    enter();

    // The two bits are written as numbers, so the check does not lean on the constants that built
    // the setting.
    EXPECT_EQ(model<IMeetingModel>().meetingVO()->setting, 256 + 64);
    // True although the setting bits name AUDIO_TEACHING; what speaks of video above is the
    // teaching mode.
    EXPECT_TRUE(model<ISettingModel>().globalSetting()->isVideoTeaching);
    EXPECT_EQ(model<IUserModel>().instructor()->userId(), TEACHER);
    // User 21, who joined with the raw role value 5, is missing from the room's list.
    EXPECT_THAT(model<IUserModel>().getUIdsByRoomId(1), ElementsAre(TEACHER, 20, SELF));
    // The initials are those of the pinyin, Zhang San.
    EXPECT_EQ(user(20).firstName, "ZS");
    EXPECT_EQ(marquee.front().msgVo.userName, "小禾");
    // Proves that the token was really in use, without which its absence from the log would mean
    // nothing.
    EXPECT_TRUE(server.waitFor({1, 1}).payload.contains("test-token"));
    EXPECT_FALSE(log.contains("test-token"));
}

TEST_F(EntryTest, TheSessionsStatusChoosesTheRoom) {
    classroom.rooms[4] = {.id = 4, .hostId = SELF};
    // Pairs of session status and expected room. The user is expected in room 4 in each pass, but
    // only statuses 1 and 2 lead there; 3 and 0 end in the main room.
    for (const auto [status, roomId] : {std::pair{1, 4}, {2, 4}, {3, 1}, {0, 1}}) {
        classroom.status = MeetingStatus{status};
        classroom.expected[SELF] = {.id = SELF, .roomId = 4};
        enter();
        EXPECT_EQ(self()->roomId(), roomId) << status;
        EXPECT_EQ(self()->authController()->checkPaintAuth().auth, roomId == 4);
        EXPECT_EQ(user(SELF).isSpeakOn, roomId == 4);
        logOut();
        // The next pass enters under the same id, so the server must have let go of the user
        // first.
        ASSERT_TRUE(waitUntil([&] { return !classroom.users.contains(SELF); }));
    }
}

TEST_F(EntryTest, AGuestTakesTheIdThatTheServerGives) {
    enter({.parameters = "user_id="});
    // The server picks the number, so the test checks its range and that the models file the user
    // under it, not under 0.
    EXPECT_GT(self()->userId(), 80'000);
    EXPECT_EQ(self(), model<IUserModel>().getUser(self()->userId()));
    EXPECT_EQ(model<IUserModel>().getUser(0), nullptr);
}

TEST_F(EntryTest, WithSplitConnectionsTheLoginWaitsForAllFour) {
    // The number is static and would otherwise carry over into later tests.
    const QScopedValueRollback split(SystemModel::ncnum, StreamConst::NC_PP_NUM);
    boot();
    auto& successes = record(NetConnectEvent::SUCCESS);
    std::vector<std::size_t> successesAtLogin;
    bus().addEventListener(PackMeetingToServerEvent::CONNECT,
                           [&](Event&) { successesAtLogin.push_back(successes.size()); });
    enter();
    logOut();
    enter();
    // The recorder is not emptied between the entries: four successes precede the first login, and
    // four more make eight before the second.
    EXPECT_THAT(successesAtLogin, ElementsAre(4, 8));
}

TEST_F(EntryTest, TheRoomsDocumentOpensAtTheTeachersPage) {
    classroom.files[30] = {.id = 30, .pageCount = 9, .page = 4};
    classroom.rooms[1].documentId = 30;
    boot();
    auto& opened = record<FileEvent>(FileEvent::OPEN);
    swallow(FileEvent::OPEN);
    enter();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(dynamic_cast<DocumentVO&>(*opened.front().file).teacherPageId, 4);
}

TEST_F(EntryTest, TheTopStatusFollowsTheSessionMode) {
    enter({.role = UserRoleType::TEACHER});
    // Keeps the latest announcement, so a mode that raised no event would be compared with the
    // status of the mode before it and fail.
    TopStatusVO shown;
    bus().addEventListener(MeetingEvent::MEETING_MODE_CHANGE, [&](MeetingEvent& change) { shown = change.statusvo; });
    for (const auto& [mode, label, mayEdit] :
         {std::tuple{102, "化学", true}, {103, "当前分组", true}, {105, "课程已结束", false}, {7, "", true}}) {
        classroom.changeSessionMode(SessionMode{mode});
        sync();
        EXPECT_EQ(shown.label, label);
        EXPECT_EQ(shown.editStatusAuth, mayEdit);
    }
}

TEST_F(EntryTest, TheHeartbeatRunsFromTheLoginToTheLogoutIfConfigured) {
    configure("heartBeat", "1");
    configure("heartBeatTime", "0");
    enter();
    auto& beats = record(PackSystemToServerHeartBeatEvent::BEAT);
    // The configured time of 0 still gives a beat every five seconds: none after 4.9 s, two after
    // 10.1 s.
    advance(4.9s);
    EXPECT_EQ(beats.size(), 0);
    advance(5.2s);
    EXPECT_EQ(beats.size(), 2);
    logOut();
    // Long enough for four more beats if the timer outlived the logout.
    advance(20s);
    EXPECT_EQ(beats.size(), 2);
}

} // namespace
} // namespace velquo::test
