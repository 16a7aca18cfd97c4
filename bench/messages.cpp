// What one message from another user costs the application thread, at its costliest form, for each kind of message:
// the longest turn of the event loop that it takes, since that is how long a tap waits, and the sum of all its turns.

#include "bench/support/Figures.h"
#include "bench/support/LargestTexts.h"
#include "bench/support/Measuring.h"
#include "chat/view/effects/ChatBalloon.h"
#include "chat/view/effects/VqChatMagicAnimateView.h"
#include "events/packer/PackMeetingEvents.h"
#include "paint/tools/PaintSprite.h"
#include "paint/view/PaintView.h"
#include "platform/time/Frames.h"
#include "rehearsal/ChatLine.h"
#include "support/Scribbles.h"
#include "support/WhiteboardTest.h"
#include "tools/rollcall/RandomSp.h"
#include "tools/vote/TheVoteEndView.h"
#include "tools/vote/VQTheVoteView.h"
#include "view/left/group/LeftGroupUserView.h"
#include "view/top/TopButtonView.h"

#include <benchmark/benchmark.h>

namespace velquo::bench {
namespace {

using namespace test;
using rehearsal::ChatLine;
using enum ChatContentType;

/// As many of the piece's objects as fit into one frame of 64 KiB, the size of the longest text.
constexpr int TRACK_POINTS = 8'000, OBJECTS = 950, VOTE_ROWS = 3'000, DRAWN_IDS = 16'000;
/// A thickness travels as a signed byte.
constexpr int MAX_THICKNESS = 127;
constexpr int CROWD = 1'000, FIRST_CLASSMATE = 100, GROUPS = 20;
/// Three quarters of a frame, which leaves the frame's own painting and a tap room beside the message.
constexpr double LONGEST_TURN_MS = 12;
constexpr rehearsal::MessageId VOTE_START{7, 4}, VOTE_RESULTS{7, 6}, ROLL_CALL{7, 7}, VOTE_STOP{7, 18};

/// The costliest of the texts that these messages carry, whose cost the chat list's figures show.
const QStringList& costlyTexts() {
    static const QStringList texts{
        largestEmojiLine(),
        longestTextOf("发送表情：酷"),
        longestTextOf("<font size='19'>a字<b>я</b><u>w</u></font>"),
    };
    return texts;
}

/// The whole client at the whiteboard in a class of a thousand, with the chat column open.
class Class : public WhiteboardTest {
public:
    explicit Class(int sizeClass) {
        for (int userId = FIRST_CLASSMATE; userId < FIRST_CLASSMATE + CROWD; ++userId)
            classroom.join({.id = userId});
        enterAndLook({.sizeClass = sizeClass});
        tap(find<VqChatMessageBtnView>());
        advance(1s);
        stage->render();
        bus().addEventListener(PackHeartBeatEvent::HEART, [this](Event&) { hasBeat_ = true; });
    }
    ~Class() override { TearDown(); }

    /// This thread's processor time, turn by turn, from sending to the painted stage and on through a second of
    /// frames, with the stand-in server's share. `isShown` tells when what comes later than the message itself has
    /// come.
    TurnWatch cost(const std::function<void()>& send, const std::function<bool()>& isShown) {
        TurnWatch watch;
        hasBeat_ = false;
        watch.measure([&] {
            send();
            // The client handles its frames in order.
            server.send(rehearsal::Message::heartReply());
        });
        watch.runUntil([&] { return hasBeat_ && isShown(); });
        for (int frame = 0; frame < FRAME_RATE; ++frame) {
            // A frame's callbacks and its painting, as one turn.
            watch.measure([&] {
                Clock::advance(FRAME_PERIOD);
                stage->render();
            });
            watch.settle();
        }
        return watch;
    }

    void chat(int userId, const QString& content, ChatContentType type) {
        classroom.sendFrom(userId, ChatLine::ID, ChatLine{userId, user(userId).nickName, content, type}.payload());
    }

    int nextId = FIRST_CLASSMATE + CROWD;

    using ClassroomTest::classroom, ClassroomTest::drawings, ClassroomTest::server, ClassroomTest::sync,
        ClassroomTest::SELF, ClassroomTest::TEACHER, StageDriver::find, StageDriver::findAll, StageDriver::isShown,
        WhiteboardTest::canvas;

private:
    void TestBody() override {}

    bool hasBeat_ = false;
};

/// One kind of message in its costliest form.
struct Kind {
    std::string name;
    std::function<void(Class&)> send;
    std::function<bool(Class&)> isShown = [](Class&) { return true; };
    /// Sets the scene before each one, unmeasured.
    std::function<void(Class&)> prepare = [](Class&) {};
};

Drawing drawingOf(std::vector<Drawn> objects) {
    return {.objects = std::move(objects)};
}

std::vector<Drawn> manyRectangles(Class& room) {
    std::mt19937 random{3};
    std::uniform_real_distribution<double> x{0, 1900}, y{0, 1400};
    std::vector<Drawn> objects;
    for (int index = 0; index < OBJECTS; ++index) {
        const QPointF corner{x(random), y(random)};
        objects.push_back(
            {.id = room.nextId++, .type = PaintToolType::RECTANGE, .points = {corner, corner + QPointF{120, 80}}});
    }
    return objects;
}

Payload voteResults() {
    Payload rows = Payload{}.i8(4).i32(VOTE_ROWS);
    for (int row = 0; row < VOTE_ROWS; ++row)
        rows.i32(FIRST_CLASSMATE + row % CROWD).utf(QString("同学%1").arg(row)).i8(1 + row % 15);
    return rows;
}

Payload rollCall() {
    Payload draw = Payload{}.i8(1).flag(true).i32(DRAWN_IDS);
    for (int index = 0; index < DRAWN_IDS; ++index)
        draw.i32(FIRST_CLASSMATE + index % CROWD);
    return draw;
}

/// Each of the chat's content types but plain lines, whose figures are the chat list's.
void addChatKinds(std::vector<Kind>& kinds) {
    constexpr int CLASSMATE = FIRST_CLASSMATE;
    const auto hasMagic = [](Class& room) {
        const auto effects = room.findAll<VqChatMagicAnimateView>();
        return !effects.empty() && effects.back()->numChildren() > 0;
    };
    kinds.push_back({"magicSmiley", [](Class& room) { room.chat(CLASSMATE, "ms20", CHAT_TYPE_MAGIC); }, hasMagic});
    // A balloon shows once the first lines of its text are laid out.
    const auto hasBalloon = [](Class& room) {
        const auto balloons = room.findAll<VQChatBalloonView>();
        return !balloons.empty() && room.isShown(*balloons.back());
    };
    for (int index = 0; index < costlyTexts().size(); ++index) {
        const QString& text = costlyTexts()[index];
        const std::string suffix = std::to_string(index);
        kinds.push_back({"redBalloon" + suffix,
                         [text](Class& room) { room.chat(CLASSMATE, text, CHAT_TYPE_RED_BLOONS); }, hasBalloon});
        kinds.push_back({"blueBalloon" + suffix,
                         [text](Class& room) { room.chat(CLASSMATE, text, CHAT_TYPE_BLUE_BLOONS); }, hasBalloon});
        kinds.push_back({"listedNotice" + suffix, [text](Class& room) { room.chat(CLASSMATE, text, DOWN_TYPE_TIEM); }});
        // Only their sender lists these two.
        kinds.push_back(
            {"ownMark" + suffix, [text](Class& room) { room.chat(Class::SELF, text, CHAT_TYPE_BIAO_ZHU); }});
        kinds.push_back(
            {"ownAssistantCall" + suffix, [text](Class& room) { room.chat(Class::SELF, text, CHAT_TYPE_AT_VELQUO); }});
    }
}

/// A hand's line that winds over a small part of the board in steps of a few pixels, `points` long.
QPolygonF denseScribble(std::mt19937& random, int points) {
    constexpr double STEP = 4.5;
    std::uniform_real_distribution<double> unit;
    QPointF point{600, 500};
    double direction = 0;
    QPolygonF line;
    while (line.size() < points) {
        line.append(point);
        direction += 2 * unit(random) - 1;
        point = {std::clamp(point.x() + STEP * std::cos(direction), 400.0, 800.0),
                 std::clamp(point.y() + STEP * std::sin(direction), 300.0, 700.0)};
    }
    return line;
}

/// The whole drawing is on the board, however many turns the board takes to draw it.
bool isDrawn(Class& room) {
    return PaintSprite::find(*room.canvas(), room.nextId - 1) != nullptr && !room.canvas()->isDrawing();
}

void addDrawingKinds(std::vector<Kind>& kinds) {
    kinds.push_back({"longestTrack",
                     [](Class& room) {
                         std::mt19937 random{static_cast<unsigned>(room.nextId)};
                         QPolygonF track;
                         while (track.size() < TRACK_POINTS)
                             track += scribble(random, {2048, 1536});
                         track.resize(TRACK_POINTS);
                         room.drawings.draw(Class::TEACHER,
                                            drawingOf({{.id = room.nextId++, .points = QList<QPointF>{track}}}));
                     },
                     isDrawn});
    // Short enough to be drawn smooth, which costs the most where the line keeps crossing itself; the thickest pen
    // that travels covers the most pixels at each joint, and a translucent one is painted through a layer.
    for (const auto& [name, thickness, alphaPercent] :
         {std::tuple{"longestSmoothTrack", 4, 100}, std::tuple{"longestThickTrack", MAX_THICKNESS, 100},
          std::tuple{"longestThickTranslucentTrack", MAX_THICKNESS, 50}})
        kinds.push_back({name,
                         [thickness, alphaPercent](Class& room) {
                             std::mt19937 random{static_cast<unsigned>(room.nextId)};
                             room.drawings.draw(
                                 Class::TEACHER,
                                 drawingOf({{.id = room.nextId++,
                                             .points = QList<QPointF>{denseScribble(random, TRACK_POINTS)},
                                             .thickness = thickness,
                                             .alphaPercent = alphaPercent}}));
                         },
                         isDrawn});
    // Moving it paints again what lies beneath its old place and its new one.
    const auto thickLine = [](Class& room, PaintConst action) {
        std::mt19937 random{static_cast<unsigned>(room.nextId)};
        QPolygonF track = denseScribble(random, TRACK_POINTS);
        const int id = action == PaintConst::ADD ? room.nextId++ : room.nextId - 1;
        if (action == PaintConst::EDIT)
            track.translate(40, 30);
        room.drawings.draw(
            Class::TEACHER,
            drawingOf({{.id = id, .action = action, .points = QList<QPointF>{track}, .thickness = MAX_THICKNESS}}));
    };
    kinds.push_back({.name = "movedThickTrack",
                     .send = [thickLine](Class& room) { thickLine(room, PaintConst::EDIT); },
                     .isShown = isDrawn,
                     .prepare = [thickLine](Class& room) { thickLine(room, PaintConst::ADD); }});
    kinds.push_back({"mostObjects",
                     [](Class& room) { room.drawings.draw(Class::TEACHER, drawingOf(manyRectangles(room))); },
                     isDrawn});
    // A text's thickness is its font size.
    for (const auto& [name, piece, thickness] :
         {std::tuple{"longestBoardText", "字", 4}, std::tuple{"longestBoardEmoji", "😀", 4},
          std::tuple{"longestBoardTextLargest", "字", MAX_THICKNESS}})
        kinds.push_back({name,
                         [text = longestTextOf(piece), thickness](Class& room) {
                             room.drawings.draw(Class::TEACHER, drawingOf({{.id = room.nextId++,
                                                                            .type = PaintToolType::TEXT,
                                                                            .position = {100, 100},
                                                                            .text = text,
                                                                            .thickness = thickness}}));
                         },
                         isDrawn});
}

void addClassKinds(std::vector<Kind>& kinds) {
    const QString longest = longestTextOf("名");
    kinds.push_back({"joinWithLongestName",
                     [longest](Class& room) { room.classroom.join({.id = room.nextId++, .nickName = longest}); }});
    kinds.push_back({"fileWithLongestName", [longest](Class& room) {
                         room.classroom.addFile({.id = room.nextId++, .name = longest, .path = "a.pdf"});
                     }});
    const auto intoGroups = [](Class& room) {
        std::vector<rehearsal::Classroom::Group> groups(GROUPS);
        for (int userId = FIRST_CLASSMATE; userId < FIRST_CLASSMATE + CROWD; ++userId)
            groups[userId % groups.size()].push_back(userId);
        groups.front().push_back(Class::SELF);
        room.classroom.regroup(groups);
    };
    const auto outOfGroups = [](Class& room) { room.classroom.regroup({}); };
    // The own room's column, its users and the own user, is built a share a turn.
    const auto hasAllTiles = [](Class& room) {
        return std::ssize(room.findAll<LeftGroupUserView>()) == CROWD / GROUPS + 1;
    };
    const auto hasNoTiles = [](Class& room) { return room.findAll<LeftGroupUserView>().empty(); };
    kinds.push_back({.name = "intoTwentyGroups", .send = intoGroups, .isShown = hasAllTiles, .prepare = outOfGroups});
    kinds.push_back({.name = "outOfGroups", .send = outOfGroups, .isShown = hasNoTiles, .prepare = intoGroups});

    const auto startVote = [](const QString& question) {
        return [question](Class& room) {
            room.classroom.sendFrom(Class::TEACHER, VOTE_START, Payload{}.i8(2).i8(4).i32(15).utf(question));
        };
    };
    const auto stopVote = [](Class& room) { room.classroom.sendFrom(Class::TEACHER, VOTE_STOP); };
    const auto isOnStage = []<typename View>(Class& room, std::type_identity<View>) {
        const auto view = room.find<View>();
        return view && room.isShown(*view);
    };
    kinds.push_back({.name = "voteWithLongestQuestion",
                     .send = startVote(longest),
                     .isShown = [=](Class& room) { return isOnStage(room, std::type_identity<VQTheVoteView>{}); },
                     .prepare = stopVote});
    kinds.push_back(
        {.name = "voteResultsOfMostRows",
         .send = [rows = voteResults()](Class& room) { room.classroom.sendFrom(Class::TEACHER, VOTE_RESULTS, rows); },
         .isShown = [=](Class& room) { return isOnStage(room, std::type_identity<TheVoteEndView>{}); },
         .prepare =
             [=](Class& room) {
                 startVote("?")(room);
                 stopVote(room);
             }});
    kinds.push_back(
        {.name = "rollCallOfMostUsers",
         .send = [draw = rollCall()](Class& room) { room.classroom.sendFrom(Class::TEACHER, ROLL_CALL, draw); },
         .isShown =
             [](Class& room) {
                 const auto show = room.find<RandomSp>();
                 return show && show->vo() && show->numChildren() > 1;
             }});
    kinds.push_back({"serverNoticeWithLongestText",
                     [longest](Class& room) { room.classroom.notify(MessageType::MSG_SERVER_VERSION, longest); }});
}

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = [] {
        std::vector<Kind> list;
        addChatKinds(list);
        addDrawingKinds(list);
        addClassKinds(list);
        return list;
    }();
    return all;
}

constexpr std::array SIZE_CLASSES{1, 2};

std::string benchmarkOf(const Kind& kind, int sizeClass) {
    return "message/" + kind.name + "/" + std::to_string(sizeClass);
}

void measureKind(benchmark::State& state, const Kind* kind, int sizeClass) {
    Class room{sizeClass};
    for (auto _ : state) {
        kind->prepare(room);
        room.sync();
        const TurnWatch cost = room.cost([&] { kind->send(room); }, [&] { return kind->isShown(room); });
        state.SetIterationTime(cost.longest().count());
        state.counters["costliest_ms"] = std::max<double>(state.counters["costliest_ms"], cost.longest() / 1ms);
        state.counters["total_ms"] = std::max<double>(state.counters["total_ms"], cost.total() / 1ms);
        // What the client asks for in answer is measured as a message of its own.
        room.sync();
    }
}

const bool kindsAreRegistered = [] {
    for (const Kind& kind : kinds()) {
        for (const int sizeClass : SIZE_CLASSES)
            benchmark::RegisterBenchmark(benchmarkOf(kind, sizeClass).c_str(), measureKind, &kind, sizeClass)
                ->Iterations(5)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

/// The costliest of the kinds whose names begin with one of `prefixes`, or of all kinds without any.
double costliestOf(const Results& results, const std::vector<std::string>& prefixes = {}) {
    std::vector<double> costs;
    for (const Kind& kind : kinds()) {
        const bool isOfThem = prefixes.empty() || std::ranges::any_of(prefixes, [&](const auto& start) {
                                  return kind.name.starts_with(start);
                              });
        for (const int sizeClass : SIZE_CLASSES) {
            if (isOfThem)
                costs.push_back(results.counter(benchmarkOf(kind, sizeClass), "costliest_ms"));
        }
    }
    return highestOf(costs);
}

} // namespace

std::vector<Figure> figures(const Results& results) {
    return {
        {"Messages: a balloon", costliestOf(results, {"redBalloon", "blueBalloon"}), AT_MOST, LONGEST_TURN_MS, "ms"},
        {"Messages: a magic smiley", costliestOf(results, {"magicSmiley"}), AT_MOST, LONGEST_TURN_MS, "ms"},
        {"Messages: a notice, an own mark or call of the assistant",
         costliestOf(results, {"listedNotice", "ownMark", "ownAssistantCall"}), AT_MOST, LONGEST_TURN_MS, "ms"},
        {"Messages: a drawing",
         costliestOf(results, {"longestTrack", "longestSmoothTrack", "longestThickTrack",
                               "longestThickTranslucentTrack", "movedThickTrack", "mostObjects", "longestBoard"}),
         AT_MOST, LONGEST_TURN_MS, "ms"},
        {"Messages: users, files and group rooms",
         costliestOf(results, {"joinWith", "fileWith", "intoTwentyGroups", "outOfGroups"}), AT_MOST, LONGEST_TURN_MS,
         "ms"},
        {"Messages: votes, roll calls and server notices", costliestOf(results, {"vote", "rollCall", "serverNotice"}),
         AT_MOST, LONGEST_TURN_MS, "ms"},
        {"Messages: the costliest of any kind", costliestOf(results), AT_MOST, LONGEST_TURN_MS, "ms"},
    };
}

} // namespace velquo::bench
