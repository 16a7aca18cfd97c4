#include "bench/support/Figures.h"
#include "bench/support/Measuring.h"
#include "chat/model/ChatMarkup.h"
#include "chat/richtext/RichTextArea.h"
#include "chat/view/list/VqChatOutputView.h"
#include "platform/text/Markup.h"
#include "platform/time/Frames.h"
#include "support/SkinnedTest.h"
#include "support/SmileyCatalogue.h"
#include "support/Waiting.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <cmath>

namespace velquo::bench {
namespace {

/// The message list on a stage of its own.
class MessageList {
public:
    explicit MessageList(QSize screen = test::SIZE_CLASS_1) : stage_(make<Stage>(screen)) {
        Clock::freeze();
        test::loadSmileyCatalogue();
        list_ = stage_->addChild(make<VqChatOutputView>());
    }
    ~MessageList() { stage_->removeChildren(); }

    /// Adds a message, and runs the event loop until it is listed.
    void add(const QString& content) {
        addItem(content);
        do {
            Clock::advance(FRAME_PERIOD);
            test::settle();
        } while (list_->isListing());
    }

    /// Adds a message, and runs frames until it is listed and painted.
    TurnWatch receive(const QString& content) {
        TurnWatch watch;
        watch.measure([&] { addItem(content); });
        do {
            // A frame's callbacks and its painting, as one turn.
            watch.measure([&] {
                Clock::advance(FRAME_PERIOD);
                stage_->render();
            });
            watch.settle();
        } while (list_->isListing());
        return watch;
    }

private:
    void addItem(const QString& content) {
        list_->addItem({.content = content, .nickName = "小明", .roldId = UserRoleType::MEMBER});
    }

    std::shared_ptr<Stage> stage_;
    test::LoadedAssets assets_{*stage_};
    std::shared_ptr<VqChatOutputView> list_;
};

constexpr int WARM_UP = 100;

double heapKilobytes() {
    return static_cast<double>(mallinfo2().uordblks) / 1000;
}

/// The lowest level of the heap over a few more messages: caches that Qt trims now and then make one reading vary by
/// some 100 kB, while a leak raises the lowest level too.
double settledHeapKilobytes(MessageList& list, const QString& content) {
    constexpr int READINGS = 20;
    double lowest = heapKilobytes();
    for (int reading = 0; reading < READINGS; ++reading) {
        list.add(content);
        lowest = std::min(lowest, heapKilobytes());
    }
    return lowest;
}

/// Every font size and style, around characters of several fonts and one that makes a search go through all of them.
QString everyFontSize() {
    QString markup;
    for (int size = 1; size <= MAX_MARKUP_FONT_SIZE; ++size)
        markup += QString{"<font size='%1'>%2<b>%2<i>%2</b><i>%2</font>"}.arg(size).arg("a字я😀\u0D9A");
    return markup;
}

/// Emoji of one and of several characters: plain, with a variation selector, a skin tone, a family and a flag.
const QString EMOJI = "😀😂❤️👍🏽🎉👨‍👩‍👧🐱🇨🇳";

/// Neither the time nor the heap may grow with the number of earlier messages.
void messageAfterEarlierOnes(benchmark::State& state) {
    const QString content =
        chatMarkup("老师好发送表情：玫瑰，答案在 www.example.com 吗？", ChatContentType::CHAT_TYPE_NORMAL, 12);
    MessageList list;
    for (int count = 0; count < WARM_UP; ++count)
        list.add(content);
    const double heapWhenFull = settledHeapKilobytes(list, content);
    for (int count = WARM_UP; count < state.range(0); ++count)
        list.add(content);
    for (auto _ : state)
        list.add(content);
    state.counters["heap_growth_kB"] = settledHeapKilobytes(list, content) - heapWhenFull;
}
BENCHMARK(messageAfterEarlierOnes)
    ->Arg(WARM_UP)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Iterations(1'000)
    ->Unit(benchmark::kMillisecond);

/// A piece repeated up to the largest message that the protocol allows, after a lead.
struct LargestMessage {
    std::string name;
    QString piece;
    QString lead;

    [[nodiscard]] QString content() const {
        return lead + piece.repeated((65'535 - lead.toUtf8().size()) / piece.toUtf8().size());
    }
};

const std::vector<LargestMessage>& largestMessages() {
    static const std::vector<LargestMessage> messages{
        {"oneWord", "w"},
        {"shortLines", "w\n"},
        {"smileys", "发送表情：酷"},
        // The most smileys that are shown, at the end of what is.
        {"smileysLast", "发送表情：酷",
         QString{"w"}.repeated(RichTextArea::MAX_MARKUP_TEXT - RichTextArea::MAX_ICONS * 6)},
        {"formats", "<b>w</b><u>字</u>"},
        {"fontSizes", everyFontSize()},
        {"emoji", EMOJI}};
    return messages;
}

constexpr std::array<std::pair<int, QSize>, 2> SIZE_CLASSES{{{1, test::SIZE_CLASS_1}, {2, test::SIZE_CLASS_2}}};

std::string benchmarkOf(const std::string& name, int sizeClass) {
    return "largestMessage/" + name + "/sizeClass" + std::to_string(sizeClass);
}

void largestMessage(benchmark::State& state, const LargestMessage* message, QSize screen) {
    const QString content = message->content();
    MessageList list{screen};
    for (auto _ : state) {
        const TurnWatch watch = list.receive(content);
        state.SetIterationTime(watch.longest().count());
        state.counters["total_ms"] = watch.total() / 1ms;
    }
}

const bool largestMessagesAreRegistered = [] {
    for (const LargestMessage& message : largestMessages()) {
        for (const auto& [sizeClass, screen] : SIZE_CLASSES)
            benchmark::RegisterBenchmark(benchmarkOf(message.name, sizeClass).c_str(), largestMessage, &message, screen)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

/// The slower size class. Not measured when either is not.
double largestMessageOf(const Results& results, const std::string& name) {
    double slower = 0;
    for (const auto& [sizeClass, screen] : SIZE_CLASSES) {
        const double time = results.milliseconds(benchmarkOf(name, sizeClass));
        if (std::isnan(time))
            return time;
        slower = std::max(slower, time);
    }
    return slower;
}

/// Not measured when any of them is not.
double costliestLargestMessage(const Results& results) {
    double costliest = 0;
    for (const LargestMessage& message : largestMessages()) {
        const double time = largestMessageOf(results, message.name);
        if (std::isnan(time))
            return time;
        costliest = std::max(costliest, time);
    }
    return costliest;
}

} // namespace

std::vector<Figure> figures(const Results& results) {
    constexpr auto early = "messageAfterEarlierOnes/100", late = "messageAfterEarlierOnes/10000";
    return {
        {"Chat: a message after 10,000, against one after 100", results.timeRatio(late, early), AT_MOST, 1.2, "×"},
        {"Chat: heap growth over 10,000 messages", results.counter(late, "heap_growth_kB"), AT_MOST, 100, "kB"},
        {"Chat: the largest message, at its costliest", costliestLargestMessage(results), AT_MOST, 16, "ms"},
        {"Chat: the largest message of emoji alone", largestMessageOf(results, "emoji"), AT_MOST, 16, "ms"},
    };
}

} // namespace velquo::bench
