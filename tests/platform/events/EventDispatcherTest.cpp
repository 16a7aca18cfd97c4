/*
 * Checks who hears an event, in which order, and what happens when listeners change, end or pass
 * the event on during a dispatch. The hearers append their letters to one shared string, so
 * comparing the result of ping() with a word proves order, count and absence together. The last
 * test goes round the dispatcher and posts to the event loop, where nothing is heard until the
 * loop runs.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/events/EventLoop.h"
#include "support/LogCapture.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

constexpr EventType PING{"ping"};

/// Writes its letter into a shared record whenever it hears something.
class Hearer : public Object {
public:
    Hearer(std::string& record, char letter) : record_(record), letter_(letter) {}

    void hear() { record_ += letter_; }

private:
    std::string& record_;
    char letter_;
};

class EventDispatcherTest : public testing::Test {
protected:
    std::string ping() {
        heard.clear();
        dispatcher.dispatchEvent(Event{PING});
        return heard;
    }

    // Declared before the hearers, which keep a reference to it.
    std::string heard;
    EventDispatcher dispatcher;
    Hearer a{heard, 'a'};
    Hearer b{heard, 'b'};
    Hearer c{heard, 'c'};
};

TEST_F(EventDispatcherTest, RunsEachListenerOnceByPriorityThenByOrder) {
    dispatcher.addEventListener(PING, &a, &Hearer::hear);
    dispatcher.addEventListener(PING, &b, &Hearer::hear);
    dispatcher.addEventListener(PING, &c, &Hearer::hear, {.priority = 1});
    // Adding the same owner and method again neither calls a twice nor moves it behind b, and the
    // one removal below takes it out altogether.
    dispatcher.addEventListener(PING, &a, &Hearer::hear);
    EXPECT_EQ(ping(), "cab");

    dispatcher.removeEventListener(PING, &a, &Hearer::hear);
    EXPECT_EQ(ping(), "cb");
}

TEST_F(EventDispatcherTest, ARemovalKeepsTheOrderOfTheOthersAndDuringADispatchCountsFromTheNext) {
    Hearer d{heard, 'd'};
    // Runs ahead of the four hearers in each dispatch. The first still reaches c and gives acd,
    // and the second gives ad.
    dispatcher.addEventListener(PING, [this] { dispatcher.removeEventListener(PING, &c, &Hearer::hear); });
    for (Hearer* hearer : {&a, &b, &c, &d})
        dispatcher.addEventListener(PING, hearer, &Hearer::hear);
    dispatcher.removeEventListener(PING, &b, &Hearer::hear);
    EXPECT_EQ(ping(), "acd");
    EXPECT_EQ(ping(), "ad");
    for (Hearer* hearer : {&a, &d})
        dispatcher.removeEventListener(PING, hearer, &Hearer::hear);
    EXPECT_EQ(ping(), "");
}

TEST_F(EventDispatcherTest, ChangesDuringADispatchCountFromTheNext) {
    dispatcher.addEventListener(PING, [this] {
        // This takes the running lambda away as well, so the second ping reaches b alone.
        dispatcher.removeAllEventListeners();
        dispatcher.addEventListener(PING, &b, &Hearer::hear);
    });
    dispatcher.addEventListener(PING, &a, &Hearer::hear);
    EXPECT_EQ(ping(), "a");
    EXPECT_EQ(ping(), "b");
}

TEST_F(EventDispatcherTest, AListenerEndsWithItsOwnerButNotWhileItRuns) {
    auto first = make<Hearer>(heard, '1');
    auto second = make<Hearer>(heard, '2');
    const std::weak_ptr<Hearer> watched = first;
    // Captures a plain pointer, since a shared one would keep the owner alive for good. Both
    // resets drop the last pointers that the test holds: the first owner must last until its call
    // returns, and the second is gone before its turn.
    dispatcher.addEventListener(PING, first.get(), [&, self = first.get()] {
        first.reset();
        second.reset();
        self->hear();
    });
    dispatcher.addEventListener(PING, second.get(), &Hearer::hear);

    EXPECT_EQ(ping(), "1");
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(dispatcher.hasEventListener(PING));
}

TEST_F(EventDispatcherTest, AnEventThatIsPassedOnComesBackAsItWas) {
    EventDispatcher other;
    other.addEventListener(PING, [&](Event& event) {
        EXPECT_EQ(event.target(), &other);
        // Must silence b in the inner dispatch without silencing a in the outer one, where the
        // same event goes on.
        event.stopImmediatePropagation();
    });
    other.addEventListener(PING, &b, &Hearer::hear);
    dispatcher.addEventListener(PING, [&](Event& event) {
        other.dispatchEvent(event);
        EXPECT_EQ(event.target(), &dispatcher);
    });
    dispatcher.addEventListener(PING, &a, &Hearer::hear);
    EXPECT_EQ(ping(), "a");
}

TEST_F(EventDispatcherTest, AnEscapedExceptionIsLoggedAndTheLoopGoesOn) {
    const ExceptionReporter failTheTest = setExceptionReporter({});
    const test::LogCapture log;
    post([] { throw std::runtime_error("bad handler"); });
    post({&a, &Hearer::hear});
    EXPECT_EQ(heard, "");

    test::settle();
    EXPECT_EQ(heard, "a");
    EXPECT_TRUE(log.contains("bad handler"));
    // The reporter is not part of the fixture, so it has to be put back for the tests that follow.
    setExceptionReporter(failTheTest);
}

} // namespace
} // namespace velquo
