/*
 * Drives a running client through a long chain of random steps and stops at the first recorded
 * failure. A step moves on to another class, acts on the screen, sends something from the
 * simulated classroom, syncs, or lets time pass. The choices all come from one generator, so
 * adding, removing or reordering a draw changes what a given seed does from there on. Messages are
 * not followed by a sync of their own, so later steps can meet a client that is still handling
 * them.
 */
#include "platform/base/Concat.h"
#include "service/socket/ISocketService.h"
#include "sturdy/BusyClassTest.h"

#include <random>

namespace velquo::test {
namespace {

using rehearsal::Drawing;
using rehearsal::Drawn;

/// Taps, drags and keys mixed with well-formed server messages in any order. The test fails when a handler throws or
/// a sanitizer finds something. VELQUO_MONKEY_SEED and VELQUO_MONKEY_STEPS choose another or a longer run; the seed
/// fixes the choices, but not when loads and streams arrive between them.
class MonkeyTest : public BusyClassTest {
protected:
    // Starts the client without entering a class. `boot` applies the screen size and device just
    // this once, so they hold for the whole run.
    void SetUp() override { boot({.sizeClass = sizeClass_, .system = device_}); }

    // A variable that is set wins even when it is no number: Qt then yields 0, which works as a
    // seed but, as a step count, runs no steps.
    static int fromEnvironment(const char* name, int fallback) {
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
    }

    // Without an own user there is no room to address, and the senders below dereference `self()`
    // unchecked, so this test has to come first.
    void takeStep() {
        if (!self() || system.exitStatus || oneIn(400))
            return startNextClass();
        // A cut-off client is left in place for 20 steps on average, so that touches and time also
        // reach it while it is offline.
        if (!model<ISocketService>().connected() && oneIn(20))
            return startNextClass();

        // Of 100 values, 0 to 44 use the screen, 45 to 74 send a message, 75 to 87 sync and 88 to
        // 99 let time pass.
        const int choice = below(100);
        if (choice < 45)
            useScreen();
        else if (choice < 75)
            sendMessage();
        else if (choice < 88)
            sync();
        else
            advance(pick<Seconds>({30ms, 30ms, 200ms, 600ms, 3s}));
    }

    void startNextClass() {
        leaveClass();
        // A status left over would make `takeStep` change class again at once, and
        // `waitForOutcome`, which counts it as an outcome, could not tell a new exit from the old
        // one.
        system.exitStatus.reset();
        server.forgetReceived();
        classroom.expected.clear();
        using enum UserRoleType;
        const auto role =
            pick({MEMBER, MEMBER, MEMBER, UserRoleType::TEACHER, TECH_SUPPORT, TRIAL, AUDITOR, VIP_GUEST});
        // The rights are either the single bit 4 or the four bits of 519. The entry is for the
        // user who enters below, whose id is the default of `Launch`, 5, the same as `SELF`.
        classroom.expected[SELF] = {.id = SELF, .rights = pick({4, 7 + 512})};
        enter({.role = role, .sizeClass = sizeClass_, .system = device_, .language = pick({"cn", "en"})});
    }

    // Has to stay above `random_`, `sizeClass_` and `device_`: members are initialized in the
    // order of their declaration, and those three read it.
    const int seed = fromEnvironment("VELQUO_MONKEY_SEED", 1);

private:
    // From 0 to `limit - 1`, as the distribution includes both ends; `limit` must be at least 1.
    // The standard leaves the distribution's algorithm to the library, so a seed repeats its
    // numbers only with the same one.
    int below(int limit) { return std::uniform_int_distribution{0, limit - 1}(random_); }
    bool oneIn(int count) { return below(count) == 0; }
    bool coin() { return oneIn(2); }

    // A value listed twice is twice as likely. The whole list is evaluated before the choice, so
    // calls inside it use up random numbers even when their value is not taken. The list must not
    // be empty.
    template <typename Value>
    Value pick(std::initializer_list<Value> values) {
        return values.begin()[below(static_cast<int>(values.size()))];
    }

    /// Sometimes one who is not there.
    int anyUser() { return pick({TEACHER, SELF, SELF, anyClassmate(), anyClassmate(), FIRST_CLASSMATE + below(3)}); }
    // The range runs two ids past `LAST_CLASSMATE`, so some picks are no regular classmate, though
    // `changeUser` may let them join.
    int anyClassmate() { return FIRST_CLASSMATE + below(LAST_CLASSMATE - FIRST_CLASSMATE + 3); }
    int anyRoom() { return std::next(classroom.rooms.begin(), below(static_cast<int>(classroom.rooms.size())))->first; }
    int anyDocument() {
        return pick<int>({PICTURE, PAGES, DECK, ANIMATION, MISSING_DOCUMENT, FilePaintConstant::BLACKBOARD_FILE_ID});
    }
    QPointF anyPoint() { return QPoint{below(stage->stageWidth()), below(stage->stageHeight())}; }

    /// Mostly the middle of something that answers touches and is not covered.
    QPointF anyTarget() {
        std::vector<QPointF> targets;
        for (const auto& node : findAll<Container>()) {
            const bool listens =
                node->hasEventListener(PointerEvent::CLICK) || node->hasEventListener(PointerEvent::PRESS);
            // The node found at the centre must belong to this one; if something else lies on top,
            // that is found instead and the target is left out.
            if (listens && isShown(*node) && isOnScreen(centreOf(*node)) &&
                node->contains(stage->nodeAt(centreOf(*node))))
                targets.push_back(centreOf(*node));
        }
        // The test for an empty list comes first, since `below(0)` is not allowed. Otherwise one
        // pick in five is still a random point.
        return targets.empty() || oneIn(5) ? anyPoint() : targets[below(static_cast<int>(targets.size()))];
    }

    void useScreen() {
        // Half of the values, 6 to 11, fall through to a tap; a drag gets two of the twelve and
        // the other actions one each.
        switch (below(12)) {
        case 0:
        case 1: return drag(anyTarget(), anyPoint(), 3);
        // The halves of a gesture, so that anything may happen in between.
        case 2: return press(anyTarget());
        case 3: return coin() ? move(anyPoint()) : release(anyPoint());
        case 4: return type(pick({"hi", "你好\n", "www.example.com <b>\n", "😀", "\n"}));
        case 5:
            return pressKey(oneIn(8) ? KeyEvent::BACK
                                     : pick({KeyEvent::BACKSPACE, KeyEvent::DELETE, KeyEvent::LEFT, KeyEvent::HOME,
                                             KeyEvent::TAB}));
        default: return tap(anyTarget());
        }
    }

    void sendMessage() {
        // Eight entries with `changeUser` twice give it a quarter of the messages. Other
        // exceptions than this one pass through and fail the test.
        try {
            (this->*pick({&MonkeyTest::changeUser, &MonkeyTest::changeUser, &MonkeyTest::changeRooms,
                          &MonkeyTest::changeSession, &MonkeyTest::changeFiles, &MonkeyTest::draw, &MonkeyTest::write,
                          &MonkeyTest::useTool}))();
        } catch (const std::out_of_range&) {
            // The classroom has no such user or room.
        }
    }

    void sendFromTeacher(MessageId id, const Payload& payload = {}) {
        server.send(Message::command(id, payload, TEACHER, self()->roomId()));
    }

    void changeUser() {
        using enum UserAuthType;
        switch (below(10)) {
        case 0:
            // Three in four joins are classmates, perhaps one who is already there. The 9 must not
            // exceed the length of `ALL_ROLES`.
            return classroom.join(
                oneIn(4)
                    ? Attendee::teacher(TEACHER, "林老师")
                    : Attendee{.id = anyClassmate(), .role = UserConstants::ALL_ROLES[below(9)], .roomId = anyRoom()});
        case 1: return classroom.dropOut(oneIn(6) ? TEACHER : anyClassmate());
        case 2: return classroom.move(anyUser(), anyRoom());
        case 3: return classroom.setSpeaking(anyUser(), coin());
        case 4: return classroom.setCamera(anyUser(), !oneIn(3));
        case 5: return classroom.setHand(anyUser(), coin());
        case 6: return coin() ? classroom.setFocusUser(anyUser()) : classroom.clearFocusUser(anyRoom());
        // Rights get three of the ten values, 7 to 9, and are granted two times out of three.
        default: return classroom.setRight(anyUser(), pick({CAMERA, SPEAK, CHITCHAT, DRAWING}), !oneIn(3));
        }
    }

    void changeRooms() {
        switch (below(12)) {
        // The ids are drawn independently, so one user can turn up twice in a group or in both.
        case 0: return classroom.regroup({{anyUser(), anyUser(), anyClassmate()}, {anyClassmate(), anyClassmate()}});
        case 1: return classroom.regroup({});
        // With `rooms` ordered by id, the last key plus one is free: rooms 1, 2 and 4 give 5.
        case 2: return classroom.addRoom({.id = classroom.rooms.rbegin()->first + 1, .hostId = anyUser()});
        case 3:
        case 4:
            // The main room is exempt, which also leaves `anyRoom` something to pick from.
            if (const int roomId = anyRoom(); roomId != RoomConstants::MAIN_ROOM_ID)
                classroom.deleteRoom(roomId);
            return;
        default: return classroom.switchTab(TopTabType{below(4)}, self()->roomId());
        }
    }

    void changeSession() {
        if (oneIn(40))
            return classroom.sendError(ErrorConstants{-100'001 - below(10)});
        if (oneIn(20))
            return server.dropClients();
        switch (below(4)) {
        // Shifting 1 by 0 to 8 gives a single bit, from 1 to 256.
        case 0: return classroom.changeSetting(GlobalSettingConst{1 << below(9)}, !oneIn(3));
        case 1: return classroom.changeSessionMode(SessionMode{101 + below(5)});
        case 2: return classroom.notify(MessageType{pick({1, 2, 3, 5555, 9999})}, "1.0");
        default: return sendFromTeacher({7, 16}, Payload{}.i8(below(2)).i8(below(3)).i8(below(3)).i8(below(3)));
        }
    }

    void changeFiles() {
        using enum FileStatus;
        const int fileId = coin() ? anyDocument() : pick({FILM, FILM, FILM, MISSING_FILM});
        if (oneIn(20))
            return sendFromTeacher({4, 5}, Payload{}.i32(1).i32(fileId));
        // Sends a file that the class has already. For an unknown id `at` throws, and
        // `sendMessage` drops the step.
        if (oneIn(10))
            return classroom.addFile(classroom.files.at(fileId));
        // Status 1 comes up in 4 of 7 cases: half of the time by the coin, and in one of seven of
        // the rest.
        if (fileId == FILM || fileId == MISSING_FILM)
            return classroom.showMedia(fileId, MediaStatus{coin() ? 1 : 1 + below(7)}, below(10));
        classroom.showDocument(fileId, pick({OPEN, OPEN, PLAY, PAUSE, SYNC, SYNC, CLOSE}), below(4), below(4) - 1);
    }

    void draw() {
        const int fileId = coin() ? FilePaintConstant::BLACKBOARD_FILE_ID : anyDocument();
        if (oneIn(10))
            return drawings.clear(TEACHER, fileId, below(2), self()->roomId());
        // With just 20 ids, later objects soon reuse earlier ones, and an action can also name an
        // id that has not been drawn yet.
        const Drawn object{.id = below(20),
                           .type = PaintToolType{pick({1, 2, 3, 3, 5, 8, 9, 11, 16})},
                           .action = PaintConst{pick({1, 1, 2, 3})},
                           .points = {anyPoint(), anyPoint()},
                           .text = "行星",
                           .thickness = 1 + below(30)};
        // Pages 0 and 1 are also the ones that `clear` picks from, so clearing can hit what was
        // drawn.
        drawings.draw(TEACHER, {.fileId = fileId, .page = below(2), .objects = {object}}, self()->roomId());
    }

    void write() {
        if (oneIn(6))
            return chat(anyUser(), "ms04", 1);
        chat(anyUser(), pick({"你好", "发送表情：玫瑰", "<a href='http://www.example.com'>link</a>", ""}),
             pick({0, 0, 2, 3, 4}));
    }

    void useTool() {
        // These payloads are written field by field; the order and width of the fields are the
        // message format, so a changed call sends a different message.
        switch (below(9)) {
        case 0: return sendFromTeacher({7, 3}, Payload{}.i32(below(12)).i32(pick({0, 10, 60})).i8(2).i8(1 + below(5)));
        case 1: return sendFromTeacher({7, 4}, Payload{}.i8(1 + below(2)).i8(2 + below(3)).i32(below(9)).utf("哪个？"));
        case 2: return sendFromTeacher({7, 6}, Payload{}.i8(4).i32(1).i32(anyUser()).utf("同学").i8(below(16)));
        case 3: return sendFromTeacher({7, pick({18, 31, 77})});
        case 4:
            return sendFromTeacher({7, 7}, Payload{}.i8(below(3)).flag(coin()).i32(2).i32(anyUser()).i32(anyUser()));
        case 5:
            return sendFromTeacher({7, 11},
                                   Payload{}.utf(concat("VelquoCam", anyUser())).flag(coin()).i32(1024).i32(768));
        case 6: return sendFromTeacher({7, 12}, Payload{}.i8(below(3)).f32(below(900)).f32(below(700)));
        default:
            // A declaration without braces is allowed here because `default` is the last label; a
            // label after it would jump past the initialization.
            Payload voice = Payload{}.i32(anyUser()).flag(false).f32(below(100)).i32(below(100)).flag(coin()).f32(0.5);
            sendFromTeacher({7, 15}, voice.i32(0).i32(-below(30)).i32(below(11)).utf("").utf("fullDuplex"));
        }
    }

    std::mt19937 random_{static_cast<unsigned>(seed)};
    // Any twelve seeds in a row cover all four pairs of size and device: 1 gives the small Android
    // screen, 4 the large one, 3 the small iOS screen and 12 the large one.
    const int sizeClass_ = seed % 4 == 0 ? 2 : 1;
    const DeviceSystem device_ = seed % 3 == 0 ? DeviceSystem::IOS_PAD : DeviceSystem::ANDROID_PAD;
};

TEST_F(MonkeyTest, NothingThatUserAndServerDoBreaksTheClient) {
    const int stepCount = fromEnvironment("VELQUO_MONKEY_STEPS", 1500);
    for (int step = 0; step < stepCount; ++step) {
        takeStep();
        // Leaves the test at the first failure, so the message names the step that caused it.
        // Steps count from 0: to reach step 700 again, run the same seed with at least 701 steps.
        ASSERT_FALSE(HasFailure()) << "at step " << step << " of seed " << seed;
        // True at steps 499, 999 and 1499, so the default run saves three pictures, named 500,
        // 1000 and 1500.
        if (step % 500 == 499)
            savePicture(concat("monkey-", seed, "-", step + 1));
    }
}

} // namespace
} // namespace velquo::test
