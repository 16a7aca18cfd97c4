#include "view/mview/cards/VqUserMessageView.h"

#include "app/config/LanguageUtil.h"
#include "configs/layout/VqUILayoutManager.h"

#include <cmath>

namespace velquo {
namespace {

constexpr auto& layout = VqUILayoutManager::userUpView;
constexpr Rgb TEXT_COLOR = 0x2CB4DA;
constexpr Seconds TICK = 50ms;
/// In this time a line moves by its own width.
constexpr Seconds CROSSING_TIME = 3s;

} // namespace

void VqUserMessageView::initUI() {
    const auto window = addChild(make<KxSprite>());
    window->setClipWindow(QRectF({}, layout.getMessageMaskWH()));
    line_ = VqLabel::create({}, 0, 0, window.get(), 0, 0, layout.getMessageFontSize(), TEXT_COLOR);
    headCount_ = VqLabel::create({}, 0, 0, this, 0, 0, layout.getMessageFontSize(), TEXT_COLOR);
    headCount_->setVisible(false);
    setPerpsonLabel(0);

    timer_.setPeriod(TICK);
    timer_.onTick = {this, &VqUserMessageView::step};
}

void VqUserMessageView::onMesssage(const MessageVO& message) {
    std::erase_if(waiting_, [&](const MessageVO& other) { return other.userId == message.userId; });
    waiting_.push_back(message);
    if (!timer_.running())
        startNext();
}

void VqUserMessageView::setPerpsonLabel(int num) {
    headCount_->setText(LanguageUtil::getText(588) + QString::number(num));
    headCount_->suitText();
}

void VqUserMessageView::startNext() {
    headCount_->setVisible(waiting_.empty());
    line_->setVisible(!waiting_.empty());
    if (waiting_.empty()) {
        timer_.reset();
        return;
    }
    line_->setText(waiting_.front().userName + waiting_.front().msg);
    waiting_.pop_front();
    line_->suitText();
    line_->setX(layout.getMessageMaskWH().width());
    timer_.restart();
}

void VqUserMessageView::step() {
    if (line_->x() > -line_->uiWidth())
        line_->setX(line_->x() - std::max(1.0, std::round(line_->uiWidth() * (TICK / CROSSING_TIME))));
    else
        startNext();
}

} // namespace velquo
