/*
 * Shows a text next to the pointer from the press on a node until the release. The constructor
 * hooks up the target, show builds a fresh tip for each press, and hide takes it away on release,
 * when the target leaves the stage or when the object is destroyed. The parent is held weakly, so
 * a tip does not keep it alive.
 */
#include "tools/vote/TipsMouse.h"

#include "app/device/VqDeviceAssets.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "tools/dialog/ToolDialogParts.h"
#include "ui/VqImage.h"
#include "ui/style/FontConstants.h"

namespace velquo {

namespace {

constexpr QRectF GROUND_GRID{5, 1, 5, 12};
constexpr QPointF TEXT_PLACE{8, 3};
constexpr int PADDING = 10;
constexpr double MAX_FITTED_WIDTH = 150;

std::shared_ptr<Node> makeTip(const QString& text, int width) {
    auto box = make<TextField>();
    box->setDefaultTextFormat({.font = FontConstants::DEFAULT_FONT, .size = scaled(12), .color = DIALOG_TEXT_COLOR});
    box->setText(text);
    // A width of 0 fits the text: one 80 wide gets 90, one 200 wide is held to 150 and wraps.
    box->setWidth(width != 0 ? width : std::min(MAX_FITTED_WIDTH, box->textWidth() + PADDING));
    box->setWordWrap(true);
    // Measured after the width and the wrapping are set, because they decide the number of lines.
    box->setHeight(box->textHeight() + 5);
    box->setPosition(TEXT_PLACE);

    auto tip = make<Sprite>();
    VqScale9Image::create("t_1_6", GROUND_GRID, tip.get())->setSize(box->width() + PADDING, box->height() + PADDING);
    tip->addChild(box);
    tip->setMouseEnabled(false);
    tip->setMouseChildren(false);
    return tip;
}

} // namespace

TipsMouse::TipsMouse(QString text, Node& target, const std::shared_ptr<Container>& parent, int width)
    : text_(std::move(text.replace("<br>", "\n"))), parent_(parent), width_(width) {
    if (text_.isEmpty())
        return;
    target.addEventListener(PointerEvent::PRESS, this, &TipsMouse::show);
    // A target may be removed while it is still pressed, and the tip would otherwise outlast it.
    target.addEventListener(NodeEvent::REMOVED_FROM_STAGE, this, &TipsMouse::hide);
}

void TipsMouse::show(PointerEvent& press) {
    // A second press without a release in between would otherwise leave the first tip behind with
    // nothing pointing to it.
    hide();
    const auto parent = parent_.lock();
    if (!parent || !parent->stage())
        return;
    tip_ = parent->addChild(makeTip(text_, width_));
    tip_->setPosition(parent->globalToLocal(press.stagePosition) + QPointF(scaled(20), 0));
    // On the stage, because the finger may have left the target by then.
    parent->stage()->addEventListener(PointerEvent::RELEASE, this, &TipsMouse::hide);
}

void TipsMouse::hide() {
    // The member is emptied before the removal, so hiding twice does no harm.
    if (const auto tip = std::exchange(tip_, nullptr))
        tip->removeFromParent();
}

} // namespace velquo
