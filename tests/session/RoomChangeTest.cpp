/*
 * Changes the classroom while the client is in it, by regrouping, moves, drops and outages, and
 * checks that models, events and outgoing messages follow. The fixture lets four users join and
 * then enters, so each test starts in the main room. Calls on `classroom` act as the server and
 * tell the client, whereas writing to `classroom.users` changes the server's side silently, to be
 * discovered when the client comes back. Since news arrives asynchronously, `sync` comes before
 * models or recorders are read. The broadest check compares models that followed the changes with
 * those of a new entry.
 */
#include "chat/events/ChatOutputEvents.h"
#include "events/packer/PackRoomEvents.h"
#include "events/packer/PackUserEvents.h"
#include "file/events/FileEvents.h"
#include "file/events/MediaEvents.h"
#include "media/stream/IStreamModel.h"
#include "media/stream/StreamUtil.h"
#include "media/user/UserMediaEvents.h"
#include "platform/base/Concat.h"
#include "platform/events/TurnBudget.h"
#include "session/entry/EntryEvents.h"
#include "session/group/GroupEvents.h"
#include "session/meeting/IMeetingModel.h"
#include "session/meeting/MessageEvent.h"
#include "session/room/IRoomModel.h"
#include "session/room/IRoomSettingModel.h"
#include "session/setting/ISystemModel.h"
#include "session/user/UserEvent.h"
#include "session/user/UserModelEvents.h"
#include "support/ClassroomTest.h"
#include "support/LogCapture.h"
#include "view/mview/switches/ButtonUserAudioView.h"

namespace velquo::test {
namespace {

using testing::ElementsAre;

class RoomChangeTest : public ClassroomTest {
protected:
    RoomChangeTest() {
        for (const int userId : {20, 21, 22})
            classroom.join({.id = userId});
        classroom.join({.id = 23, .role = UserRoleType::TRIAL});
        enter();
    }

    /// All that the models say about rooms and users. In a group everybody speaks, but only room entry notes that as a
    /// right, and for every group; so voices count in the main room alone.
    QString snapshot() const {
        const IUserModel& users = model<IUserModel>();
        QString text =
            concat("status ", model<IMeetingModel>().meetingVO()->status, ", users ", users.getMeetingUserNum());
        for (const auto& room : model<IRoomModel>().getAllRoom()) {
            // The leader is looked up through the users and the host through the room, so the text
            // reveals when the two models disagree.
            const auto leader = users.getRoomLeader(room->roomId);
            text += concat("\n", room->roomId, " ", room->roomName, " host ", room->hosterId, " leader ",
                           leader ? leader->userId() : 0, " settings ",
                           model<IRoomSettingModel>().getRoomSettingByRoomId(room->roomId) != nullptr);
            for (const auto& member : users.getRoomUsers(room->roomId)) {
                const UserVO& user = *member->uservo();
                text += concat("\n  ", user.userId, " ", user.nickName, " role ", user.role, " room ", user.roomId,
                               " last ", user.lastRoomId, " rights ", withBit(user.auth, UserAuthType::SPEAK, false),
                               " hosts ", user.hosts(user.roomId), " video ", user.isVideoOn, " hand ", user.isHandsUp,
                               " speaks ", user.isInMainRoom() && user.isSpeakOn);
            }
        }
        return text;
    }

    // Takes a snapshot of the models that followed the changes, logs out, enters again and
    // compares. The client remains in the classroom afterwards, so further changes can follow.
    void expectSameAsAfresh() {
        sync();
        const QString followed = snapshot();
        logOut();
        // The logout must empty the models; leftovers could otherwise make the second snapshot
        // match the first.
        EXPECT_EQ(model<IRoomSettingModel>().getRoomSettingByRoomId(1), nullptr);
        // Entering again before the server has dropped the user would meet the old presence under
        // the same id.
        ASSERT_TRUE(waitUntil([&] { return !classroom.users.contains(SELF); }));
        enter();
        // As standard strings of several lines, the snapshots are shown with their differences
        // when the check fails.
        EXPECT_EQ(followed.toStdString(), snapshot().toStdString());
    }

    template <typename EventClass>
    static std::vector<int> userIdsOf(const std::deque<EventClass>& events) {
        std::vector<int> ids;
        for (const auto& event : events)
            ids.push_back(event.userId);
        return ids;
    }
};

TEST_F(RoomChangeTest, FollowingTheServerGivesTheModelsOfAFreshJoin) {
    // The steps build on each other and can't be reordered freely: user 24 joins in the first and
    // is moved later, and the rooms that are deleted come from the steps before.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"joins and drops",
         [&] {
             classroom.join({.id = 24, .role = UserRoleType::VIP_GUEST});
             classroom.dropOut(21);
         }},
        {"hands",
         [&] {
             classroom.setHand(20, true);
             classroom.setHand(22, true);
             classroom.setHand(20, false);
             // Drops out with a raised hand and returns as a new attendee, so the hand must vanish
             // with the old record.
             classroom.dropOut(22);
             classroom.join({.id = 22});
         }},
        {"a new role",
         [&] {
             classroom.users.at(20).role = UserRoleType::AUDITOR;
             // A join for an id that is already present, which must carry the new role over to the
             // existing user.
             classroom.join(classroom.users.at(20));
         }},
        {"groups", [&] { classroom.regroup({{SELF, 20}, {22, 23}}); }},
        {"moves",
         [&] {
             // The groups above became rooms 2 and 3, with user 24 left in the main room. User 22
             // leaves room 3 for the main room and goes straight back.
             classroom.move(24, 2);
             classroom.move(22, 1);
             classroom.move(22, 3);
         }},
        {"a new room",
         [&] {
             classroom.addRoom({.id = 4, .hostId = 20});
             // The host was in room 2 until now, so hosting and place change one after the other.
             classroom.move(20, 4);
         }},
        {"another room deleted", [&] { classroom.deleteRoom(3); }},
        {"the own room deleted", [&] { classroom.deleteRoom(2); }},
        {"no more groups", [&] { classroom.regroup({}); }},
        {"the teacher drops", [&] { classroom.dropOut(TEACHER); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const QString before = snapshot();
        change();
        expectSameAsAfresh();
        // A change without effect would pass the comparison trivially, so the models must differ
        // from what they were before.
        EXPECT_NE(snapshot(), before);
    }
}

TEST_F(RoomChangeTest, ThoseWhoLeftDuringAnOutageAreGoneAfterIt) {
    // Erased directly, so no notice of leaving is sent; the client can learn of it only from what
    // it is told on its return.
    classroom.users.erase(21);
    classroom.users.erase(TEACHER);
    server.dropClients();
    // The first 2/4 belongs to the entry in the fixture, so the second one shows that the client
    // is on its way back in.
    ASSERT_TRUE(waitUntil([&] { return server.received({2, 4}).size() == 2; }));
    sync();
    EXPECT_EQ(model<IUserModel>().getUser(21), nullptr);
    EXPECT_EQ(model<IUserModel>().instructor(), nullptr);
    expectSameAsAfresh();
}

TEST_F(RoomChangeTest, WhatEndedDuringAnOutageIsClosedAfterIt) {
    // The recorders below watch closing only; swallowing the opening events keeps the files from
    // being really opened.
    swallow(FileEvent::OPEN);
    swallow(MediaEvent::OPEN);
    classroom.addFile({.id = 30});
    classroom.addFile({.id = 31, .type = FileType::VIDEO});
    for (const int userId : {SELF, 20, 21}) {
        classroom.setRight(userId, UserAuthType::CAMERA, true);
        classroom.setCamera(userId, true);
    }
    sync();
    // Sets the focus in the client's model alone. The classroom's room was not given these files,
    // so after the outage the client finds both no longer shown.
    model<IRoomModel>().updateRoom({.roomId = 1, .focusDocumentId = 30, .focusMediaId = 31});

    // Recorded from here on, so that nothing from the preparation is counted.
    auto& videos = record<UserVideoEvent>(UserVideoEvent::CLOSE);
    auto& documents = record<FileEvent>(FileEvent::CLOSE);
    auto& media = record<MediaEvent>(MediaEvent::CLOSE);
    // Two of the three cameras go off unannounced. User 21's stays on and must not be closed,
    // which is why that id is absent from the expected list.
    classroom.users.at(20).isOnCamera = false;
    classroom.users.at(SELF).isOnCamera = false;
    server.dropClients();
    ASSERT_TRUE(waitUntil([&] { return server.received({2, 4}).size() == 2; }));
    sync();

    EXPECT_THAT(userIdsOf(videos), ElementsAre(SELF, 20));
    EXPECT_THAT(documents, ElementsAre(testing::Field(&FileEvent::fileId, 30)));
    EXPECT_THAT(media, ElementsAre(testing::Field(&MediaEvent::fileId, 31)));
}

TEST_F(RoomChangeTest, AGroupChangeWhileTheClassComesBackLetsNoTapThroughUntilTheRoomIsEntered) {
    constexpr MessageId ROOM_LIST{2, 4};
    constexpr MessageId HAND{6, 15};
    const auto hand = find<ButtonUserAudioView>();
    const QString handDown = hand->caption();
    std::function<void()> answerRoomList;
    // Holds back the room list and regroups in the meantime, so the group change reaches the
    // client between its request and the answer. `answer` is fetched while the arguments are
    // built, before `on` puts the new handler in place of the old one.
    server.on(ROOM_LIST, [&, answer = server.handlerOf(ROOM_LIST)](auto& client, const Message& request) {
        classroom.regroup({});
        // Keeps copies of the request and the old handler, as this runs long after the outer
        // handler has returned; only the client is held by reference.
        answerRoomList = [&client, request, answer] { answer(client, request); };
    });
    const auto& groupChanges = record(GroupEvent::INIT_GROUP);
    const auto& entries = record(RoomEnteredEvent::ENTERED);
    server.dropClients();
    ASSERT_TRUE(waitUntil([&] { return !groupChanges.empty(); }));
    // The group change has arrived but the room list has not, so this tap must do nothing.
    tap(hand);
    advance(1s);
    EXPECT_EQ(hand->caption(), handDown);

    answerRoomList();
    ASSERT_TRUE(waitUntil([&] { return !entries.empty(); }));
    // Checked after the entry as well: the early tap must be dropped, not kept and sent later.
    EXPECT_TRUE(server.received(HAND).empty());
    tap(hand);
    advance(1s);
    // The same tap works now, which shows that the button was held back by the pending entry and
    // not by a missing right.
    EXPECT_NE(hand->caption(), handDown);
    server.waitFor(HAND);
}

TEST_F(RoomChangeTest, InAGroupOnlyTheLeaderIsGivenTheBrushes) {
    classroom.setRight(SELF, UserAuthType::DRAWING, true);
    sync();
    auto& rights = record<UserEvent>(UserEvent::UPDATE_PAINT_AUTH);
    // The first user of a group leads it. Under user 20 the own user loses the brush despite the
    // DRAWING right given above; in the second grouping the own user leads and gets it back, hence
    // one event off and one on.
    classroom.regroup({{20, SELF}});
    classroom.regroup({{SELF, 20}});
    sync();
    EXPECT_THAT(rights, ElementsAre(testing::Field(&UserEvent::isOn, false), testing::Field(&UserEvent::isOn, true)));
}

TEST_F(RoomChangeTest, AGroupHearsItsMembersUntilTheyLeave) {
    auto& opened = record<UserAudioEvent>(UserAudioEvent::OPEN);
    auto& lists = record<UserListEvent>(UserListEvent::UPDATE_LIST);
    classroom.regroup({{20, SELF, 23}, {21, 22}});
    sync();
    // User 23 is in the group too but is a trial user and gets no voice; 21 and 22 are in the
    // other room.
    EXPECT_THAT(userIdsOf(opened), ElementsAre(20, SELF));
    // The own user heads the list although 20 leads the group.
    EXPECT_EQ(lists.back().userlist.front()->userId, SELF);
    // Counts the whole class, not just the group: the teacher, the own user and the four who
    // joined in the fixture.
    EXPECT_EQ(lists.back().allNum, 6);

    auto& closed = record<UserAudioEvent>(UserAudioEvent::CLOSE);
    // Leaves the other group, so no voice is closed for it; only user 20's departure counts.
    classroom.leave(21);
    classroom.leave(20);
    sync();
    EXPECT_THAT(userIdsOf(closed), ElementsAre(20));
}

TEST_F(RoomChangeTest, ComingBackLogsEachUserThatItTakesInAndEachVoiceThatItSwitches) {
    classroom.regroup({{20, SELF, 23}, {21, 22}});
    sync();
    // Started after the grouping has settled, so the log covers the way back alone.
    const LogCapture log;
    classroom.regroup({});
    sync();
    for (const int userId : {TEACHER, SELF, 20, 21, 22, 23}) {
        const QString id = QString::number(userId);
        EXPECT_EQ(log.lines().filter(QRegularExpression{"add user:" + id + "$"}).size(), 1) << userId;
        // Either word, for opening or closing, counts, but there must be exactly one line per
        // user: two would mean a voice switched twice, none a user passed over. The closing `$`
        // keeps an id from matching a longer one that starts with it.
        EXPECT_EQ(log.lines().filter(QRegularExpression{"InitUsersAudioCommand (打开|关闭):" + id + "$"}).size(), 1)
            << userId;
    }
}

TEST_F(RoomChangeTest, ComingBackATurnAStepSwitchesEachVoiceOnceInOrderUntilTheOwnUserMovesOn) {
    // The one user who speaks in the main room, and so the one voice to be opened when the class
    // returns.
    constexpr int SPEAKER = 24;
    classroom.join({.id = SPEAKER, .rights = bits(UserAuthType::CHITCHAT, UserAuthType::SPEAK), .isSpeaking = true});
    classroom.regroup({{20, SELF, 23}, {21, 22}});
    sync();
    // With no allowance the switching is spread over as many turns as possible, which exposes
    // voices that are skipped, repeated or out of order between turns.
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    // The allowance is shared by the whole process, so it is put back even if the test ends early.
    const auto restore = qScopeGuard([] { TurnBudget::setAllowance(TurnBudget::Allowance::max()); });
    const auto& opened = record<UserAudioEvent>(UserAudioEvent::OPEN);
    const LogCapture log;
    classroom.regroup({});
    sync();
    QStringList mainRoom;
    // The expected lines are built from the room's own order, one for each user, so the order of
    // switching is tested along with the choice.
    for (const auto& user : model<IUserModel>().getRoomUsers(RoomConstants::MAIN_ROOM_ID))
        mainRoom << concat("InitUsersAudioCommand ", user->userId() == SPEAKER ? "打开:" : "关闭:", user->userId());
    QStringList switched;
    for (const QString& line : log.lines().filter("InitUsersAudioCommand "))
        switched << line.section(']', 1);
    EXPECT_EQ(switched, mainRoom);
    EXPECT_THAT(userIdsOf(opened), ElementsAre(SPEAKER));

    // Whoever is still to be switched when the own user goes into a group stays as the group has it.
    classroom.regroup({});
    classroom.regroup({{20, SELF}});
    sync();
    // A voice counts as heard when its audio stream is in the stream model.
    const auto hears = [this](int userId) {
        const auto& meeting = *model<IMeetingModel>().meetingVO();
        return model<IStreamModel>().getStream(StreamUtil::getStreamId(meeting, userId, StreamMedia::AUDIO)) != nullptr;
    };
    EXPECT_TRUE(hears(20));
    // Steps left over from the main room would open this stream, although the speaker is not in
    // the own user's group.
    EXPECT_FALSE(hears(SPEAKER));
}

TEST_F(RoomChangeTest, TheVoicesOfAGroupThatIsLeftAtOnceNeverStart) {
    auto& opened = record<UserAudioEvent>(UserAudioEvent::OPEN);
    classroom.regroup({{20, SELF, 23}, {21, 22}});
    // Follows without a wait, so the first group is left before its voices have started. Users 20
    // and 23 must not be opened; 21 and the own user belong to the second group.
    classroom.regroup({{21, SELF}, {20, 22}});
    sync();
    EXPECT_THAT(userIdsOf(opened), testing::UnorderedElementsAre(SELF, 21));
}

TEST_F(RoomChangeTest, OnlyAMoveClearsTheScreenAndThenTheWhiteboardIsFetchedAgain) {
    auto& cleared = record(ChatOutPanelEvent::CLEAR);
    // The own user is in neither group and stays where it was, so nothing is cleared.
    classroom.regroup({{20, 21}});
    sync();
    EXPECT_EQ(cleared.size(), 0);

    classroom.regroup({{SELF, 21}});
    sync();
    EXPECT_EQ(cleared.size(), 1);
    // Named first, the own user leads the group and may use the tabs.
    EXPECT_TRUE(self()->authController()->checkTabs().auth);

    // The main room shows no document and is not at the whiteboard's tab.
    server.forgetReceived();
    // Removes the room the own user is in, which sends it back to the main room and so clears the
    // screen a second time.
    classroom.deleteRoom(2);
    sync();
    EXPECT_EQ(cleared.size(), 2);
    // Stops the test here if nothing arrived, as `front` on an empty list is undefined.
    ASSERT_FALSE(server.received({3, 3}).empty());
    EXPECT_EQ(server.received({3, 3}).front().roomId, 1);
}

TEST_F(RoomChangeTest, AnOwnChangeOfRoomRunsRoomEntryAgain) {
    classroom.addRoom({.id = 2});
    sync();
    auto& cleared = record(ChatOutPanelEvent::CLEAR);
    // Keeps the old user object alive after room entry has put a new one in its place, for the
    // check at the end.
    const auto earlierSelf = self();
    // Without this the wait for 2/4 would be met by the request from the first entry.
    server.forgetReceived();
    // The change starts at the own user object and not at the server, yet it must lead through the
    // same entry.
    earlierSelf->leaveRoom(1);
    earlierSelf->joinRoom(2);
    server.waitFor({2, 4});
    waitUntilLive();
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_THAT(model<IUserModel>().getUIdsByRoomId(2), ElementsAre(SELF));

    server.forgetReceived();
    earlierSelf->sendVideoOn(true);
    sync();
    EXPECT_EQ(sent(), "") << "a replaced user has no voice";
}

TEST_F(RoomChangeTest, TheMarqueeTellsOfTheOwnRoomOnly) {
    classroom.addRoom({.id = 2});
    sync();
    auto& lines = record<MessageEvent>(MessageEvent::MARQUEE);
    classroom.join({.id = 30, .nickName = "甲"});
    // Comes and goes in room 2 and must leave no line, so the two recorded ones are the arrival
    // and the departure of user 30.
    classroom.join({.id = 31, .roomId = 2});
    classroom.dropOut(31);
    classroom.dropOut(30);
    sync();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].msgVo.userName + lines[0].msgVo.msg, "甲进入了教室");
    EXPECT_EQ(lines[1].msgVo.userId, 30);
}

TEST_F(RoomChangeTest, ADropNoticeAboutTheOwnEarlierSocketChangesNothing) {
    // The notice carries the own id. Treating it like any other drop would remove the own user
    // from the model while the client is still connected.
    receive({1, 3}, {}, SELF);
    EXPECT_EQ(model<IUserModel>().getUser(SELF), self());
}

TEST_F(RoomChangeTest, RequestsLeaveWithTheirForwardTypesAndPayloads) {
    PackUserCmd_15 hand;
    hand.handsUpUserId = SELF;
    hand.isHandsup = true;
    PackUserCmd_16 focus;
    focus.targetRoomId = 1;
    focus.focusUserId = 20;
    focus.isFocus = true;
    using CreateRooms = PackRoomToServerCreateRoomsEvent;
    using DeleteRooms = PackRoomToServerDeleteRoomsThanMainroomEvent;

    server.forgetReceived();
    self()->sendSpeakOn(false);
    model<IUserModel>().getUser(20)->sendVideoOn(false);
    raise(PackUserToServerEvent{PackUserToServerEvent::TO_SERVER_HANDS_UP, hand});
    raise(PackUserToServerEvent{PackUserToServerEvent::TO_SERVER_FOCUS_USER, focus});
    // Raised with 3 before 4, but the expected payload holds the 4 first.
    raise(CreateRooms{CreateRooms::CREATE_ROOMS, RoomConstants::BY_GROUP_NUM, 3, 4});
    raise(PackRoomToServerCreateRoomEvent{PackRoomToServerCreateRoomEvent::CREATE_ROOM});
    raise(DeleteRooms{DeleteRooms::DELETE_ROOMS_THAN_MAINROOM});
    raise(PackRoomToServerEvent{PackRoomToServerEvent::TEMP_BACK_TO_MAIN_ROOM});
    raise(PackRoomToServerEvent{PackRoomToServerEvent::BACK_TO_GROUP});
    // Here too the order turns round: the event names room 2 and then user 21, the payload user 21
    // (hex 15) and then 2.
    raise(GroupUserItemEvent{GroupUserItemEvent::SET_THE_TEAM, 2, 21});
    raise(PackRoomToServerDeleteRoomEvent{PackRoomToServerDeleteRoomEvent::DELETE_ROOM, 7});

    // Each row gives the message id, the forward type and the payload in hex. Numbers take four
    // bytes with the highest first and flags take one: "00000014 00" is user 20 switched off,
    // "00000001 00000005 01" is room 1, user 5 and on.
    const std::tuple<MessageId, int, const char*> expected[] = {
        {{6, 6}, 3, "00000005 00"},
        {{6, 8}, 2, "00000014 00"},
        {{6, 15}, 2, "00000001 00000005 01"},
        {{6, 16}, 2, "00000001 00000014 01"},
        {{2, 12}, 0, "02 00000004 00000003"},
        {{2, 13}, 1, ""},
        {{2, 14}, 1, ""},
        {{2, 19}, 1, ""},
        {{2, 20}, 1, ""},
        {{2, 5}, 1, "00000015 00000002"},
        {{2, 15}, 1, "00000007"},
    };
    for (const auto& [id, forward, payload] : expected) {
        const Message message = server.waitFor(id);
        // Whatever the request is about, the sender is the own user and the room is 1, even for
        // the video of user 20.
        EXPECT_EQ(std::tuple(message.userId, message.roomId, int{message.forward}), std::tuple(SELF, 1, forward))
            << id.command;
        EXPECT_EQ(message.payload, Payload::hex(payload).bytes()) << id.command;
    }
}

} // namespace
} // namespace velquo::test
