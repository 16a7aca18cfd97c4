/*
 * Checks that a context gives each mapped view a mediator while the view is in the tree below its
 * root. The mediator carries events both ways, from the bus to the view's counter and from the
 * view to the bus, so the counter and the view's listeners show whether one is at work.
 */
#include "platform/wiring/Context.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

struct LampEvent : Event {
    static constexpr EventType LIGHT{"lamp.light"};
    static constexpr EventType SWITCHED{"lamp.switched"};

    using Event::Event;
};

class Lamp : public Sprite {
public:
    int timesLit = 0;
};

// Shows that the mapping for Lamp does not extend to a class derived from it.
class DeskLamp : public Lamp {};

class LampMediator : public Mediator<Lamp> {
    void onRegister() override {
        addContextListener(LampEvent::LIGHT, &LampMediator::onLight);
        forwardToBus(LampEvent::SWITCHED);
    }

    void onLight(const LampEvent&) { ++view().timesLit; }
};

class MediatorTest : public test::StageTest {
protected:
    MediatorTest() { context->mediatorMap().map<Lamp, LampMediator>(); }

    void light() { context->bus().dispatchEvent(LampEvent{LampEvent::LIGHT}); }

    // Declared before the context, which is built with a pointer to it.
    std::shared_ptr<Sprite> root = stage->addChild(make<Sprite>());
    std::shared_ptr<Context> context = make<Context>(root.get());
};

TEST_F(MediatorTest, ViewsOfExactlyTheClassAreMediatedWhileTheyAreInTheTree) {
    const auto hiddenGroup = make<Sprite>();
    hiddenGroup->setVisible(false);
    const auto lamp = hiddenGroup->addChild(make<Lamp>());
    const auto deskLamp = hiddenGroup->addChild(make<DeskLamp>());

    light();
    root->addChild(hiddenGroup);
    light();
    // Has the right type name but is no LampEvent, so the mediator's listener must not get it and
    // the count stays at 1.
    context->bus().dispatchEvent(Event{LampEvent::LIGHT});
    root->removeChild(hiddenGroup);
    light();
    EXPECT_EQ(lamp->timesLit, 1);
    EXPECT_FALSE(lamp->hasEventListener(LampEvent::SWITCHED));

    root->addChild(hiddenGroup);
    light();
    EXPECT_EQ(lamp->timesLit, 2);
    EXPECT_EQ(deskLamp->timesLit, 0);
}

TEST_F(MediatorTest, AViewsEventMayEmptyTheWholeTreeWhichIsThenFreed) {
    context->bus().addEventListener(LampEvent::SWITCHED, [this] { root->removeChildren(); });
    const std::weak_ptr<Lamp> lamp = root->addChild(make<Sprite>())->addChild(make<Lamp>());

    // The temporary owner is gone after this line, which leaves the tree as the only one. The
    // listener on the bus then empties the tree while the lamp is still dispatching.
    Lamp* const unowned = lamp.lock().get();
    unowned->dispatchEvent(LampEvent{LampEvent::SWITCHED});
    EXPECT_TRUE(lamp.expired());
    EXPECT_EQ(context->mediatorMap().mediatorCount(), 0U);
}

} // namespace
} // namespace velquo
