/*
 * Interrupts a busy class and checks that the client recovers. One test cuts the connection at
 * successive steps of the entry, one logs out in the middle of each activity and compares the next
 * class by its picture, and one holds class after class and watches threads, descriptors and heap.
 * The last two share the list of activities and the tidying between classes, which comes after the
 * logout so that the next entry finds the server as it was at first.
 */
#include "events/packer/PackMeetingEvents.h"
#include "events/packer/PackRoomEvents.h"
#include "events/packer/PackUserEvents.h"
#include "platform/base/Concat.h"
#include "platform/base/Log.h"
#include "sturdy/BusyClassTest.h"
#include "support/Heap.h"

#include <QDir>
#include <QThreadPool>

namespace velquo::test {
namespace {

class InterruptionTest : public BusyClassTest {
protected:
    using Activity = std::pair<const char*, std::function<void()>>;

    /// Each starts something that takes a while: a load, a stream, a gesture or an animation.
    std::vector<Activity> activities() {
        const auto open = [this](int fileId) {
            return [this, fileId] {
                classroom.switchTab(TopTabType::TAB_DOCUMENT);
                classroom.showDocument(fileId, FileStatus::OPEN);
            };
        };
        const auto tool = [this](int command, const Payload& payload) {
            // Copies the command and the payload, because the function runs after activities() has
            // returned.
            return [=, this] { classroom.sendFrom(TEACHER, {7, command}, payload); };
        };
        return {
            {"pages", open(PAGES)},
            {"deck", open(DECK)},
            {"animation", open(ANIMATION)},
            {"film",
             [this] {
                 classroom.switchTab(TopTabType::TAB_MEIDA);
                 classroom.showMedia(FILM, MediaStatus::MEDIA_PLAY);
             }},
            {"own streams",
             [this] {
                 classroom.changeSetting(GlobalSettingConst::VIDEO_TEACHING, true);
                 classroom.setRight(SELF, UserAuthType::SPEAK, true);
             }},
            {"group", [this] { classroom.regroup({{SELF, FIRST_CLASSMATE, TEACHER}}); }},
            {"balloon and magic smiley",
             [this] {
                 chat(TEACHER, "你好", 2);
                 chat(TEACHER, "ms04", 1);
             }},
            {"vote", tool(4, Payload{}.i8(1).i8(4).i32(30).utf("哪个？"))},
            {"countdown", tool(3, Payload{}.i32(9).i32(10).i8(2).i8(1))},
            {"roll call", tool(7, Payload{}.i8(1).flag(true).i32(1).i32(FIRST_CLASSMATE))},
            {"screen share", tool(11, Payload{}.utf("VelquoCam1").flag(true).i32(1024).i32(768))},
            {"stroke",
             [this] {
                 classroom.switchTab(TopTabType::TAB_BLACKBOARD);
                 classroom.setRight(SELF, UserAuthType::DRAWING, true);
                 drawings.draw(TEACHER, {.objects = {{.points = {{100, 100}, {300, 200}}}}});
                 sync();
                 // Presses and moves without releasing, so the gesture is still under way when the
                 // class ends. The tests release the pointer themselves afterwards.
                 press({500, 300});
                 move({560, 340});
             }},
        };
    }

    /// Undoes on the server whatever the activities did.
    void tidyClassroom() {
        // Without this the next class would rightly show the old group, document or drawing, and
        // the comparison would blame the client for it.
        classroom.expected.clear();
        classroom.regroup({});
        classroom.changeSetting(GlobalSettingConst::VIDEO_TEACHING, false);
        classroom.rooms.at(1).documentId = classroom.rooms.at(1).mediaId = 0;
        classroom.rooms.at(1).tab = TopTabType::TAB_DOCUMENT;
        drawings.clear(TEACHER, FilePaintConstant::BLACKBOARD_FILE_ID, 0);
        server.forgetReceived();
    }

    /// The screen to the right of the cards, whose video and marquee never stand still.
    QImage settledPicture() {
        advance(2s);
        // A QRect made of two points includes both, so this is 844 by 768 pixels from column 180
        // on.
        return picture().copy(QRect{QPoint{180, 0}, QPoint{1023, 767}});
    }
};

TEST_F(InterruptionTest, ASocketCutAtAnyStepOfTheEntryEndsInTheClass) {
    boot();
    for (const EventType step :
         {PackMeetingEvent::PACK_MEETING_CONNECTED, PackUserJoinRoomEvent::PACK_USER_JION_ROOM,
          PackRoomGetInitDataEvent::GET_INIT_DATA, PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST,
          PackRoomGetRoomListEvent::GET_ROOM_LIST}) {
        SCOPED_TRACE(std::string_view{step});
        const int connections = server.connectionCount();
        // Cuts only the first connection of this round. The retry passes through the same step
        // again, and without the condition it would be cut each time.
        const Listener cut = [&](Event&) {
            if (server.connectionCount() == connections + 1)
                server.dropClients();
        };
        bus().addEventListener(step, cut);
        startEntering();
        // One connection for the entry that was cut and one for the retry: with 3 before the
        // round, this waits for 5.
        ASSERT_TRUE(waitUntil([&] { return server.connectionCount() == connections + 2; }));
        sync();
        waitUntilLive();
        bus().removeEventListener(step, cut);

        EXPECT_EQ(model<IUserModel>().getRoomUsers(1).size(), classroom.users.size());
        EXPECT_EQ(server.clients().size(), 1);
        leaveClass();
    }
}

TEST_F(InterruptionTest, ALogoutInTheMiddleOfAnythingLeavesNoTraceInTheNextClass) {
    enter();
    const QImage untouched = settledPicture();
    for (const auto& [name, begin] : activities()) {
        SCOPED_TRACE(name);
        begin();
        sync();
        // Long enough for the activity to get going, short enough to leave it unfinished.
        advance(100ms);
        leaveClass();
        advance(1s);
        // Ends the press of the stroke only after its class has gone, which must not leave a mark
        // either.
        release({600, 400});

        tidyClassroom();
        enter();
        // Even a single differing pixel counts. The failure does not end the loop, so one run
        // names every activity that leaves a trace and saves its picture.
        if (maxDifference(settledPicture(), untouched) != 0) {
            ADD_FAILURE() << "The next class looks different";
            savePicture(concat("after ", name));
        }
    }
}

TEST_F(InterruptionTest, ClassAfterClassNeedsNoMoreMemoryThreadsOrDescriptors) {
    // The first classes fill the caches of pictures and glyphs.
    constexpr int WARM_UP = 3;
    constexpr std::size_t ALLOWED_GROWTH_PER_CLASS = 20'000;
    // The variable allows longer runs. Only numbers above WARM_UP leave classes to compare with
    // the first ones.
    const int classCount =
        qEnvironmentVariableIsSet("VELQUO_CLASSES") ? qEnvironmentVariableIntValue("VELQUO_CLASSES") : 8;
    const auto countIn = [](const char* folder) {
        // QDir::System is needed because the links of sockets and pipes under /proc/self/fd lead
        // to no ordinary file and would be left out. The entries "." and ".." are counted too, but
        // equally each time.
        return QDir{folder}.entryList(QDir::AllEntries | QDir::System).size();
    };
    setLogSink([](const QString&) {});

    qsizetype threads = 0, descriptors = 0;
    std::size_t bytes = 0;
    for (int held = 1; held <= classCount; ++held) {
        enter();
        for (const auto& [name, begin] : activities()) {
            begin();
            sync();
            advance(300ms);
        }
        release({600, 400});
        leaveClass();
        tidyClassroom();
        // Qt's pool, which decodes pictures, keeps an idle thread for 30 s and may grow past its size in the first
        // classes. Emptied, it leaves only the threads that something still holds.
        QThreadPool::globalInstance()->waitForDone();
        // The highest figures of the first three classes become the limits for the end.
        if (held <= WARM_UP) {
            threads = std::max(threads, countIn("/proc/self/task"));
            descriptors = std::max(descriptors, countIn("/proc/self/fd"));
            bytes = std::max(bytes, heapInUse());
        }
    }

    // Streams end on their own threads, a moment after the logout.
    const std::size_t allowedBytes = bytes + ALLOWED_GROWTH_PER_CLASS * classCount;
    const auto isFlat = [&] {
        return countIn("/proc/self/task") <= threads && countIn("/proc/self/fd") <= descriptors &&
               heapInUse() <= allowedBytes;
    };
    const bool endsFlat = waitUntil(isFlat);
    const QString figures =
        concat("threads ", threads, " -> ", countIn("/proc/self/task"), ", descriptors ", descriptors, " -> ",
               countIn("/proc/self/fd"), ", heap ", bytes, " -> ", heapInUse());
    // Recorded on success as well, so that slow growth can be followed from run to run.
    RecordProperty("figures", figures.toStdString());
    EXPECT_TRUE(endsFlat) << qPrintable(figures);
}

} // namespace
} // namespace velquo::test
