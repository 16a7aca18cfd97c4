#include "view/mview/cards/VqUserMessageView.h"

#include "app/config/LanguageUtil.h"
#include "configs/layout/VqUILayoutManager.h"
#include "platform/time/Frames.h"

#include <cmath>

namespace velquo {
namespace {

constexpr auto& layout = VqUILayoutManager::userUpView;
constexpr Rgb TEXT_COLOR = 0x2CB4DA;
/// In this time a line moves by its own width, a whole number of pixels, at least one, each step.
constexpr Seconds CROSSING_TIME = 3s;
constexpr Seconds STEP = 50ms;

} // namespace

void VqUserMessageView::initUI() {
    const auto window = addChild(make<KxSprite>());
    window->setClipWindow(QRectF({}, layout.getMessageMaskWH()));
    line_ = VqLabel::create({}, 0, 0, window.get(), 0, 0, layout.getMessageFontSize(), TEXT_COLOR);
    headCount_ = VqLabel::create({}, 0, 0, this, 0, 0, layout.getMessageFontSize(), TEXT_COLOR);
    headCount_->setVisible(false);
    setPerpsonLabel(0);
}

void VqUserMessageView::onMesssage(const MessageVO& message) {
    std::erase_if(waiting_, [&](const MessageVO& other) { return other.userId == message.userId; });
    waiting_.push_back(message);
    if (!isCrossing_)
        startNext();
}

void VqUserMessageView::setPerpsonLabel(int num) {
    headCount_->setText(LanguageUtil::getText(588) + QString::number(num));
    headCount_->suitText();
}

void VqUserMessageView::startNext() {
    headCount_->setVisible(waiting_.empty());
    line_->setVisible(!waiting_.empty());
    isCrossing_ = !waiting_.empty();
    if (!isCrossing_) {
        removeFrameListener({this, &VqUserMessageView::step});
        return;
    }
    line_->setText(waiting_.front().userName + waiting_.front().msg);
    waiting_.pop_front();
    line_->suitText();
    line_->setX(layout.getMessageMaskWH().width());
    travelled_ = 0;
    // On the frames, which paint together with the rest of the stage, rather than on a beat of its own.
    addFrameListener({this, &VqUserMessageView::step});
}

void VqUserMessageView::step() {
    if (line_->x() <= -line_->uiWidth())
        return startNext();
    const double pixelsPerStep = std::max(1.0, std::round(line_->uiWidth() * (STEP / CROSSING_TIME)));
    travelled_ += pixelsPerStep * (Seconds{FRAME_PERIOD} / STEP);
    line_->setX(layout.getMessageMaskWH().width() - std::round(travelled_));
}

} // namespace velquo
