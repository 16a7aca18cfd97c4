/*
 * Checks when sprites are destroyed as they leave the stage, and how deferred calls are gathered
 * into one pass. The fixture ties KxApp to the test's stage and shuts it down again, so queued
 * calls do not reach the next test. CountingSprite counts destructions and redraws, which the
 * tests compare after removing sprites or rendering.
 */
#include "kxlibrary/core/KxApp.h"
#include "kxlibrary/core/KxBitmap.h"
#include "kxlibrary/core/KxSprite.h"
#include "platform/events/EventLoop.h"
#include "support/StageTest.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

class CountingSprite : public KxSprite {
public:
    void destroy() override {
        ++destroyCalls;
        KxSprite::destroy();
    }
    void redraw() { ++redraws; }

    int destroyCalls = 0;
    int redraws = 0;
};

class KxCoreTest : public test::StageTest {
protected:
    KxCoreTest() { KxApp::init(*stage); }
    ~KxCoreTest() override { KxApp::shutDown(); }

    std::shared_ptr<CountingSprite> sprite = stage->addChild(make<CountingSprite>());
};

TEST_F(KxCoreTest, LeavingTheStageDestroysEverySpriteOnceButNoBitmap) {
    const auto child = sprite->addChild(make<CountingSprite>());
    const auto bitmap = sprite->addChild(make<KxBitmap>());
    sprite->graphics().beginFill(0);
    sprite->graphics().drawRect(0, 0, 5, 5);
    sprite->addEventListener(PointerEvent::CLICK, [] {});

    stage->removeChild(sprite);
    // Put back and removed a second time, the sprite must not be destroyed again.
    stage->removeChild(stage->addChild(sprite));

    EXPECT_EQ(sprite->destroyCalls, 1);
    EXPECT_EQ(child->destroyCalls, 1);
    EXPECT_EQ(sprite->numChildren(), 0);
    EXPECT_TRUE(sprite->graphics().isEmpty());
    EXPECT_FALSE(sprite->hasEventListener(PointerEvent::CLICK));
    EXPECT_FALSE(bitmap->destroyed());
}

TEST_F(KxCoreTest, AReprieveCoversOneRemovalAndOnlyTheSpritesItReached) {
    const auto child = sprite->addChild(make<KxSprite>());
    const auto behindAPlainContainer = sprite->addChild(make<Sprite>())->addChild(make<KxSprite>());
    sprite->setDontDestroy(true);
    // Added after the reprieve was given, so it is not covered by it.
    const auto lateChild = sprite->addChild(make<KxSprite>());

    stage->removeChild(sprite);
    EXPECT_FALSE(sprite->destroyed());
    EXPECT_FALSE(child->destroyed());
    EXPECT_TRUE(behindAPlainContainer->destroyed());
    EXPECT_TRUE(lateChild->destroyed());
    // The late child is destroyed but stays where it is, since its spared parent keeps its
    // children.
    EXPECT_EQ(lateChild->parent(), sprite.get());

    // The first removal used the reprieve up.
    stage->removeChild(stage->addChild(sprite));
    EXPECT_TRUE(child->destroyed());
}

TEST_F(KxCoreTest, DeferredCallsFoldIntoOnePassThatAlsoRunsWhatTheyQueue) {
    const Callback<> redraw{sprite.get(), &CountingSprite::redraw};
    KxApp::render().callLater(redraw);
    // Built anew but equal in object and method, so it folds into the call queued above.
    KxApp::render().callLater({sprite.get(), &CountingSprite::redraw});
    KxApp::render().callLater([&] { KxApp::render().callLater(redraw); });
    EXPECT_EQ(sprite->redraws, 0);

    stage->render();
    // One redraw for the two equal calls, and one for the call queued during the pass.
    EXPECT_EQ(sprite->redraws, 2);
    // Nothing is queued any more, so this must not redraw.
    KxApp::render().exeCallLater(redraw);
    advance(1s);
    EXPECT_EQ(sprite->redraws, 2);
}

} // namespace
} // namespace velquo
