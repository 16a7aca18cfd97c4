/*
 * Checks the tree of nodes: lookup by name, the events raised when subtrees join or leave the
 * stage, ownership, and measuring through nested transforms. The fixture builds a small tree off
 * the stage and notes each arrival and departure as "+name" or "-name" in one string. Tests move
 * nodes, often from inside the handlers themselves, and compare that string with the expected
 * order.
 */
#include "platform/display/Bitmap.h"
#include "support/StageTest.h"

namespace velquo::test {
namespace {

class DisplayTreeTest : public StageTest {
protected:
    // The stage listens in the capture phase, so it hears events aimed at nodes anywhere below it.
    // addChild() returns the child, which puts leaf under left. Nothing is heard yet, as root is
    // not on the stage.
    DisplayTreeTest() {
        const auto note = [this](Event& event) {
            heard += (event.type() == NodeEvent::ADDED_TO_STAGE ? " +" : " -") + event.targetAs<Node>()->name();
        };
        stage->addEventListener(NodeEvent::ADDED_TO_STAGE, note, {.phase = Phase::Capture});
        stage->addEventListener(NodeEvent::REMOVED_FROM_STAGE, note, {.phase = Phase::Capture});
        root->addChild(left)->addChild(leaf);
        root->addChild(right);
    }

    // Static, so that handlers can make nodes without capturing the fixture.
    static std::shared_ptr<Sprite> named(const QString& name) {
        auto sprite = make<Sprite>();
        sprite->setName(name);
        return sprite;
    }

    // Empties the record, so the next call reports only what came after this one.
    QString takeHeard() { return std::exchange(heard, {}).trimmed(); }

    QString heard;
    std::shared_ptr<Sprite> root = named("root"), left = named("left"), leaf = named("leaf"), right = named("right");
};

TEST_F(DisplayTreeTest, AChildIsFoundByTheNameItBearsNow) {
    // Two children now share a name; the one with the lower index is found until it is renamed.
    const auto twin = root->addChild(named("left"));
    EXPECT_EQ(root->getChildByName("left"), left);
    left->setName("former");
    EXPECT_EQ(root->getChildByName("left"), twin);
    EXPECT_EQ(root->getChildByName("former"), left);
    root->removeChild(twin);
    EXPECT_EQ(root->getChildByName("left"), nullptr);
    right->addChild(twin);
    EXPECT_EQ(right->getChildByName("left"), twin);
    twin->setName({});
    EXPECT_EQ(right->getChildByName("left"), nullptr);
    EXPECT_EQ(right->getChildByName(""), twin);
}

TEST_F(DisplayTreeTest, AnnouncesEveryNodeOfASubtreeParentsFirst) {
    stage->addChild(root);
    EXPECT_EQ(takeHeard(), "+root +left +leaf +right");

    // Adding a child to the parent it already has only moves it to the end, so no event is raised.
    root->addChild(left);
    EXPECT_EQ(root->getChildIndex(left), 1);
    EXPECT_EQ(takeHeard(), "");

    right->addChild(left);
    EXPECT_EQ(takeHeard(), "-left -leaf +left +leaf");

    root->removeFromParent();
    EXPECT_EQ(takeHeard(), "-root -right -left -leaf");
    EXPECT_EQ(leaf->stage(), nullptr);
    // root is an ancestor of leaf by now, through right and left, so this would close a loop.
    EXPECT_THROW(leaf->addChild(root), std::invalid_argument);
}

TEST_F(DisplayTreeTest, AnnouncesOnceWhileHandlersTakeTheTreeApart) {
    stage->addChild(root);
    takeHeard();
    for (Sprite* node : {root.get(), left.get(), leaf.get(), right.get()}) {
        // The raw pointer stays valid because the fixture owns all four nodes, even after they
        // leave the tree. Each handler tears its node apart, yet the order heard is that of the
        // tree as it stood when root was removed, and "late" is not heard at all.
        node->addEventListener(NodeEvent::REMOVED_FROM_STAGE, [node] {
            node->addChild(named("late"));
            node->removeChildren();
            node->removeFromParent();
        });
    }
    stage->removeChild(root);
    EXPECT_EQ(takeHeard(), "-root -left -leaf -right");
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(DisplayTreeTest, AHandlerMayPutTheLeavingNodeBack) {
    stage->addChild(root);
    takeHeard();
    // left goes back on the stage while its removal is still being announced. leaf's departure
    // must still be heard before either arrives again.
    left->addEventListener(NodeEvent::REMOVED_FROM_STAGE, [&] { right->addChild(left); });
    root->removeChild(left);
    EXPECT_EQ(left->parent(), right.get());
    EXPECT_EQ(takeHeard(), "-left -leaf +left +leaf");
}

TEST_F(DisplayTreeTest, ATapThatEmptiesTheStageFreesTheTree) {
    // Weak pointers let the handler reach the button without keeping it alive; a shared one
    // captured there would form a cycle.
    const std::weak_ptr<Node> button = leaf->addChild(makeBox({0, 0, 50, 50}));
    const std::weak_ptr<Node> mask = root->addChild(makeBox({0, 0, 60, 60}));
    left->setMask(mask.lock());
    button.lock()->addEventListener(PointerEvent::PRESS, [&] {
        button.lock()->startDrag();
        stage->setFocus(button.lock());
        stage->removeChildren();
    });
    stage->addChild(root);
    // From here the stage alone keeps the tree. The press empties it in mid-drag, so neither the
    // drag, the focus nor the mask reference may hold a node back.
    root = left = leaf = right = nullptr;

    drag({10, 10}, {30, 30});
    EXPECT_TRUE(button.expired());
    EXPECT_TRUE(mask.expired());
    EXPECT_EQ(pixel({10, 10}), 0xFFFFFF);
}

TEST_F(DisplayTreeTest, MeasuresThroughTransforms) {
    leaf->graphics().lineStyle(4);
    leaf->graphics().lineTo(-100, 0);
    EXPECT_EQ(leaf->localBounds(), QRectF(-102, -2, 104, 4));

    leaf->setRotation(270);
    left->setPosition(10, 20);
    // Turned upright, the line is 4 wide, so a width of 8 doubles the x scale. The point (-100, 1)
    // turns into (1, 100), is scaled to (2, 100) and moved by (10, 20) to (12, 120).
    left->setWidth(8);
    EXPECT_EQ(leaf->rotation(), -90);
    EXPECT_EQ(root->localBounds(), QRectF(6, 18, 8, 104));
    EXPECT_EQ(leaf->localToGlobal({-100, 1}), QPointF(12, 120));
    EXPECT_EQ(leaf->globalToLocal({12, 120}), QPointF(-100, 1));

    root->setClipWindow(QRectF{5, 5, 30, 40});
    EXPECT_EQ(root->bounds(), QRectF(0, 0, 30, 40));
}

TEST_F(DisplayTreeTest, RaisesRenderOnceBeforePainting) {
    int renders = 0;
    stage->addEventListener(NodeEvent::RENDER, [&] {
        ++renders;
        // The box is added while the event is handled and must show in the same picture. Two
        // requests make one event, and a further second without a request makes none.
        stage->addChild(makeBox({0, 0, 5, 5}));
    });
    stage->requestRender();
    stage->requestRender();
    EXPECT_EQ(pixel({2, 2}), 0xFF0000);
    advance(1s);
    EXPECT_EQ(renders, 1);
}

} // namespace
} // namespace velquo::test
