#include "platform/display/Stage.h"

#include "platform/display/BitmapCache.h"
#include "platform/display/HitTest.h"
#include "platform/display/Renderer.h"
#include "platform/display/TextInputClient.h"
#include "platform/events/EventLoop.h"

namespace velquo {
namespace {

/// About what painting so many more pixels costs against one more walk over the tree, as when the bars of a level
/// meter move apart from each other.
constexpr double WALK_IN_PIXELS = 2048;

} // namespace

Stage::Stage(QSize size, Rgb background) : image_(size, QImage::Format_RGB32), background_(background) {
    image_.fill(toColor(background_));
    onStage_ = true;
    changed_ = false;
}

void Stage::requestRender() {
    renderRequested_ = true;
    rootChanged();
}

void Stage::rootChanged() {
    if (std::exchange(renderPosted_, true))
        return;
    post({this, [this] {
              renderPosted_ = false;
              render();
          }});
}

QRegion Stage::render() {
    if (std::exchange(renderRequested_, false))
        dispatchEvent(NodeEvent{NodeEvent::RENDER});
    if (!pending_ && collected_.isEmpty())
        return {};

    Damage damage = std::exchange(collected_, {});
    collectDamage(damage);
    Damage pixels{WALK_IN_PIXELS};
    for (const QRectF& area : damage)
        pixels.add(Renderer::pixelsOf(area) & image_.rect());

    if (pixels.isEmpty())
        return {};
    // One painter for all areas: opening one costs as much as painting a small area.
    Renderer renderer{image_, {}, pixels.begin()->toRect(), image_.rect()};
    QRegion painted;
    for (const QRectF& area : pixels) {
        renderer.setArea(area.toRect());
        renderer.paintOnBackground(*this, toColor(background_));
        painted += area.toRect();
    }
    if (!painted.isEmpty())
        onPainted(painted);
    return painted;
}

bool Stage::renderCache(Node& node, const TurnBudget* budget) {
    if (!node.cacheAsBitmap())
        return true;
    // Above it, another cache would miss the damage, and effects would spread it or paint without caches.
    for (const Node* above = &node; above != this; above = above->parent_) {
        if (!above || !above->isShown() || (above != &node && (above->cacheAsBitmap() || !above->filters_.empty()))) {
            // The painting of the stage takes in whatever is left, and shows it.
            if (node.cache_->stopTakingIn())
                node.markChanged();
            return true;
        }
    }
    Damage damage;
    node.collectDamage(damage);
    const QTransform parentToStage = node.parent_->globalTransform();
    for (const QRectF& area : damage)
        collected_.add(parentToStage.mapRect(area));
    const auto progress = node.cache_->refresh(node, node.globalTransform(), image_.rect(), budget);
    if (!progress.painted.isEmpty()) {
        collected_.add(progress.painted);
        rootChanged();
    }
    return progress.holdsAll;
}

std::shared_ptr<Node> Stage::nodeAt(QPointF point) {
    Node* target = HitTest::target(*this, point);
    return shared(target ? target : this);
}

void Stage::setFocus(const std::shared_ptr<Node>& node) {
    const auto previous = focus();
    if (previous == node)
        return;
    if (std::exchange(composing_, false) && previous && previous->textInputClient())
        previous->textInputClient()->setComposition({}, 0);
    focus_ = node;
    if (previous)
        previous->dispatchEvent(NodeEvent{NodeEvent::FOCUS_OUT});
    if (node && node == focus())
        node->dispatchEvent(NodeEvent{NodeEvent::FOCUS_IN});
    onFocusChanged();
}

void Stage::sendKey(KeyEvent event) {
    if (composing_)
        return;
    const auto target = focus() ? focus() : shared<Node>(this);
    if (!target->dispatchEvent(event) || event.type() != KeyEvent::KEY_DOWN || target != focus())
        return;
    if (TextInputClient* client = target->textInputClient())
        client->keyPressed(event);
}

void Stage::sendComposition(const QString& committed, const QString& composing, int caret) {
    const auto target = focus();
    if (target && target->textInputClient() && !committed.isEmpty())
        target->textInputClient()->commitText(committed);
    // A listener of the change may have moved the focus or ended the editing.
    TextInputClient* client = target && target == focus() ? target->textInputClient() : nullptr;
    composing_ = client && !composing.isEmpty();
    if (client)
        client->setComposition(composing, caret);
}

void Stage::nodeLeft(const Node& node) {
    pointer_.stopDrag(node);
    if (node.contains(focus()))
        setFocus(nullptr);
}

} // namespace velquo
