/*
 * Builds the media bar and converts between a place on its line and a time in the file. A change
 * of the slider travels up through the line and the panel to MediaPlayer, which multiplies the
 * fraction by the duration and sends a SEEK event. A new width goes down the same chain, from
 * MediaPlayer to the slider.
 */
#include "file/media/view/MediaPlayer.h"

#include "configs/layout/VqUILayoutManager.h"
#include "file/events/MediaEvents.h"
#include "ui/VqButton.h"
#include "ui/VqImage.h"
#include "ui/drag/VqSilder.h"

namespace velquo {

void VqPlayerBarLineView::createChildren() {
    const auto thumb = VqButton::create("e_7_1", "e_7_1");
    track_ = VqImage::create("e_3_1");
    slider_ = addChild(make<VqExtendSilder>(VqUILayoutManager::userUpView.getTeacherViewSoundBarMaskWidth(),
                                            VqExtendSilder::Dragging::DISABLED));
    slider_->skinByClass(thumb, VqImage::create("e_4_1"), track_);
    // The lambda reads onChangeFunc when the slider changes, so the owner can set it after this
    // child has been made.
    slider_->onChangeFunc = {this, [this](double value) { onChangeFunc(value); }};
    setSize(track_->uiWidth(), thumb->uiHeight());
}

double VqPlayerBarLineView::value() const {
    return slider_->currentValue();
}

void VqPlayerBarLineView::onSetSilerValue(double value) {
    slider_->setValue(value);
}

void VqPlayerBarLineView::setSize(double width, double height) {
    VqSprite::setSize(width, height);
    track_->setUiWidth(width);
    slider_->setSize(width, height);
    // The value is a fraction and does not depend on the width; it is set again once the new size
    // is in.
    slider_->setValue(value());
}

void VqPlayerBarView::createChildren() {
    const auto& layout = VqUILayoutManager::playerBarView;
    back_ = VqImage::create("e_1_1", this);
    backLine_ = VqImage::create("e_2_1", this);
    // Centres a part on the height of back_, which must therefore exist first: a part 10 high on a
    // strip 40 high gets y = 15.
    const auto middleFor = [this](const auto& part) { return (back_->uiHeight() - part->uiHeight()) / 2; };

    playBtn_ = VqButton::create("e_5_1", "e_5_1", {}, this);
    pauseBtn_ = VqButton::create("e_6_1", "e_6_1", {}, this);
    for (const auto& button : {playBtn_, pauseBtn_})
        button->setPosition(layout.playBtnX(), middleFor(button));

    timeLine_ = addChild(make<VqPlayerBarLineView>());
    timeLine_->setPosition(playBtn_->x() + playBtn_->uiWidth() + layout.timeLineLeftSpace(), middleFor(timeLine_));
    timeLine_->onChangeFunc = {this, [this](double fraction) { onTimeFun(fraction); }};
    rightMargin_ = back_->uiWidth() - (timeLine_->x() + timeLine_->uiWidth());
    setSize(back_->uiWidth(), back_->uiHeight());
    showPlayBtn();
}

void VqPlayerBarView::setBarWidth(double width) {
    back_->setUiWidth(width);
    backLine_->setUiWidth(width);
    timeLine_->setSize(width - timeLine_->x() - rightMargin_, timeLine_->uiHeight());
}

void VqPlayerBarView::showPaused(bool isPaused) {
    playBtn_->setVisible(isPaused);
    pauseBtn_->setVisible(!isPaused);
}

void MediaPlayer::createChildren() {
    panel_ = addChild(make<VqPlayerBarView>());
    panel_->onTimeFun = {this, &MediaPlayer::changeHandler};
}

void MediaPlayer::setSize(double width, double height) {
    VqSprite::setSize(width, height);
    panel_->setBarWidth(width);
    setY(height - panel_->uiHeight());
}

void MediaPlayer::updateBtnStatus(MediaStatus status) {
    if (status == MediaStatus::MEDIA_PAUSE)
        panel_->showPauseBtn();
    else
        panel_->showPlayBtn();
}

void MediaPlayer::changeHandler(double fraction) {
    MediaPlayerEvent seek{MediaPlayerEvent::SEEK, id};
    // With a duration of 80 seconds, a fraction of 0.25 seeks to second 20.
    seek.seektime = fraction * duration_;
    dispatchEvent(seek);
}

} // namespace velquo
