/*
 * Checks that an event, a mapped command and an injected model work as one chain inside a context.
 * An add event on the bus runs the mapped command, which sets a new score on the injected model;
 * the model dispatches a changed event, and the fixture's listener appends its points to a list.
 * Time is frozen, so the delayed clearing waits until a test advances the clock.
 */
#include "platform/time/Timer.h"
#include "platform/wiring/Context.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

using testing::ElementsAre;

struct ScoreEvent : Event {
    static constexpr EventType ADD{"score.add"};
    static constexpr EventType CHANGED{"score.changed"};

    ScoreEvent(EventType type, int points) : Event(type), points(points) {}

    int points;
};

class IScoreModel {
public:
    virtual ~IScoreModel() = default;
    [[nodiscard]] virtual int score() const = 0;
    virtual void setScore(int score) = 0;
};

class ScoreModel : public Actor, public IScoreModel {
public:
    [[nodiscard]] int score() const override { return score_; }
    void setScore(int score) override {
        // The score is stored before the dispatch, so a listener that reads the model sees the new
        // value, and it stays stored if the dispatch throws.
        score_ = score;
        dispatch(ScoreEvent{ScoreEvent::CHANGED, score});
    }

private:
    int score_ = 0;
};

class AddPointsCommand : public Command<ScoreEvent> {
public:
    void execute() override { scoreModel->setScore(scoreModel->score() + event().points); }

protected:
    Inject<IScoreModel> scoreModel{this};
};

class ClearLaterCommand : public Command<> {
public:
    // The strong binding keeps the command alive until the delay has passed, after the event that
    // started it is gone.
    void execute() override { delayedCall(1s, strongly(this, &ClearLaterCommand::clear)); }

private:
    void clear() { scoreModel->setScore(0); }

    Inject<IScoreModel> scoreModel{this};
};

class AddPoints4PadCommand : public AddPointsCommand {
public:
    void execute() override {
        AddPointsCommand::execute();
        run<ClearLaterCommand>();
    }
};

class WiringTest : public testing::Test {
protected:
    WiringTest() {
        Clock::freeze();
        context->injector().mapSingletonOf<IScoreModel, ScoreModel>();
        context->commandMap().map<ScoreEvent, AddPointsCommand>(ScoreEvent::ADD);
        context->bus().addEventListener(ScoreEvent::CHANGED,
                                        [this](const ScoreEvent& event) { scores.push_back(event.points); });
    }

    void add(int points) { context->bus().dispatchEvent(ScoreEvent{ScoreEvent::ADD, points}); }

    std::shared_ptr<Context> context = make<Context>();
    std::vector<int> scores;
};

TEST_F(WiringTest, ARowNeedsBothTypeAndClassAndCommandsShareTheirModel) {
    add(2);
    // Same type but a plain Event, so the row for ScoreEvent does not match and the scores go from
    // 2 straight to 2 + 3 = 5.
    context->bus().dispatchEvent(Event{ScoreEvent::ADD});
    add(3);
    EXPECT_THAT(scores, ElementsAre(2, 5));
    EXPECT_EQ(context->injector().getInstance<IScoreModel>()->score(), 5);
    // The model was mapped under its interface, so a lookup by the concrete class finds nothing.
    EXPECT_EQ(context->injector().getInstance<ScoreModel>(), nullptr);
}

TEST_F(WiringTest, AReplacedRowRunsOnceAndAStronglyBoundCommandOutlivesItsEvent) {
    context->commandMap().unmap<ScoreEvent, AddPointsCommand>(ScoreEvent::ADD);
    context->commandMap().map<ScoreEvent, AddPoints4PadCommand>(ScoreEvent::ADD);
    add(2);
    Clock::advance(1s);
    EXPECT_THAT(scores, ElementsAre(2, 0));
}

TEST_F(WiringTest, MisuseThrowsInsteadOfCrashing) {
    EXPECT_THROW(context->commandMap().execute<AddPointsCommand>(), std::logic_error) << "no event";

    const auto unbound = make<Context>();
    unbound->commandMap().map<ScoreEvent, AddPointsCommand>(ScoreEvent::ADD);
    EXPECT_THROW(unbound->bus().dispatchEvent(ScoreEvent{ScoreEvent::ADD, 1}), std::logic_error) << "no binding";

    // Holding the result keeps the model usable once the context is gone, so the throw comes from
    // its dispatch.
    const auto model = context->injector().getInstance<IScoreModel>();
    context.reset();
    EXPECT_THROW(model->setScore(1), std::logic_error) << "no context";
}

} // namespace
} // namespace velquo
