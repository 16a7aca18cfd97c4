/*
 * Lays out a modal box over a veil and runs the action of the button that is pressed. init()
 * builds the fixed parts and hides the box; present() fills them, rebuilds the button row and then
 * calls resize(), which places everything from the measured sizes. A press goes to answer(), which
 * hides the box, reports CLOSE and only then runs the action.
 */
#include "view/alert/AlertBox.h"

#include "app/config/LanguageUtil.h"
#include "configs/layout/VqUILayoutManager.h"
#include "ui/VqButton.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"
#include "ui/style/FontConstants.h"

namespace velquo {
namespace {

constexpr const VqAlertViewLayout& layout = VqUILayoutManager::alertView;

} // namespace

std::optional<AlertBox::Button> AlertBox::buttonOf(AlertButtonKind kind) {
    using enum AlertButtonKind;
    switch (kind) {
    case BUTTON_CONFIRM: return Button{"d_3_1", "d_3_2", LanguageUtil::getText(362)};
    case BUTTON_CANCEL: return Button{"d_4_1", "d_4_2", LanguageUtil::getText(363)};
    case BUTTON_CLOSE: return Button{"d_4_1", "d_4_2", LanguageUtil::getText(93)};
    case OK_AGREE: return Button{"d_4_1", "d_4_2", LanguageUtil::getText(221)};
    case REFUSE: return Button{"d_5_1", "d_5_2", LanguageUtil::getText(222), 0x000000};
    default: return std::nullopt;
    }
}

void AlertBox::init() {
    ground_ = addChild(make<VqImage>());
    icon_ = addChild(make<VqImage>());
    title_ = VqLabel::create("", 0, 0, this, 0, 0, layout.getTitleFontSize(), 0xFF6766);

    text_ = addChild(make<TextField>());
    text_->setDefaultTextFormat(
        {.font = FontConstants::DEFAULT_FONT, .size = layout.getContentFontSize(), .color = 0x666666, .leading = 5});
    text_->setWordWrap(true);
    text_->setAutoSize(TextAutoSize::LEFT);

    buttonRow_ = addChild(make<Sprite>());
    setVisible(false);
}

QString AlertBox::title() const {
    return title_->text();
}

QString AlertBox::text() const {
    return text_->text();
}

void AlertBox::present(const Content& content) {
    ground_->setSource(content.groundSkin);
    icon_->setSource(content.iconSkin);
    title_->setText(content.title);
    title_->suitText();
    text_->setText(content.text);

    buttonRow_->removeChildren();
    for (int place = 0; place < std::ssize(content.buttons); ++place) {
        if (const auto& button = content.buttons[place])
            addButton(*button, place);
    }
    setVisible(true);
    resize();
}

void AlertBox::addButton(const Button& look, int place) {
    // The closure keeps its own copy of the action, since the Content that holds look may be gone
    // by the time of a press.
    const auto button = VqButton::create(look.upSkin, look.downSkin, {}, buttonRow_.get(), 0, 0,
                                         {this, [this, action = look.action] { answer(action); }});
    button->setCaption(look.label, layout.getBtnFontSize(), look.labelColor);
    // Empty places count too: with a button 100 wide and a space of 20, place 2 starts at 240
    // whether or not place 1 is filled.
    button->setX(place * (button->uiWidth() + layout.getBtnSpace()));
}

void AlertBox::resize() {
    // Without clearing, each call would add another veil of 0.3 and darken the screen further.
    graphics().clear();
    graphics().beginFill(0x000000, 0.3);
    graphics().drawRect(0, 0, rect.width(), rect.height());
    graphics().endFill();

    QRectF box({}, ground_->uiSize());
    box.moveCenter(rect.center());
    ground_->setPosition(box.topLeft());

    title_->setPosition(box.center().x() - title_->uiWidth() / 2.0, box.top() + layout.getTileLabelXY().y());
    icon_->setPosition(title_->x() - icon_->uiWidth() - layout.getTileImageXY().x(),
                       box.top() + layout.getTileImageXY().y());
    // Subtracting the row's own bottom right corner pins that corner to the box, so more buttons
    // extend the row to the left.
    buttonRow_->setPosition(box.bottomRight() - layout.getBtnsOffsetXY() - buttonRow_->localBounds().bottomRight());

    // The width comes first because the text wraps: its height, used below for centring, follows
    // from it.
    text_->setWidth(box.width() / 2 - layout.getContentWidthOffset());
    text_->setPosition(box.left() + layout.getContentXOffset(),
                       box.top() + (box.height() - layout.getContentHeightOffset() - text_->height()) / 2);
}

// The action is taken by value so that it survives removeChildren(), which can free the button and
// the closure that held it.
void AlertBox::answer(Callback<> action) {
    setVisible(false);
    buttonRow_->removeChildren();
    // The box goes first, so that the action can open the next one.
    dispatchEvent(AlertEvent{AlertEvent::CLOSE});
    action();
}

} // namespace velquo
