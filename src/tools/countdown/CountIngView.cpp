/*
 * Shows the time left of a countdown from a number of seconds told from outside. CountIngView
 * hands it to VqCountDownIngView, which splits it into minutes and seconds and drives the bomb.
 * The digit pairs then turn each part into clip frames.
 */
#include "tools/countdown/CountIngView.h"

#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/managers/DomainClass.h"
#include "platform/movie/MovieClip.h"
#include "tools/countdown/CountDownEvents.h"

namespace velquo {

namespace {
constexpr int URGENT_SECONDS = 10;
}

CountTimeFenMc::CountTimeFenMc(const QString& digitClip)
    : tens_(addChild(DomainClass::getMovieClip(digitClip))), ones_(addChild(DomainClass::getMovieClip(digitClip))) {
    ones_->setX(tens_->width());
    setData(0);
}

void CountTimeFenMc::setData(int num) {
    // The digit 0 is on frame 1, so 47 stops the tens at frame 5 and the ones at frame 8.
    tens_->gotoAndStop(num / 10 + 1);
    ones_->gotoAndStop(num % 10 + 1);
}

CountTimeMc::CountTimeMc() : black_(addChild(make<CountTimeFenMc>())), red_(addChild(make<CountTimeFenMc>("redmc"))) {
    red_->setVisible(false);
}

void CountTimeMc::setDataMiao(int num) {
    black_->setData(num);
    red_->setData(num);
    black_->setVisible(num > URGENT_SECONDS);
    red_->setVisible(num <= URGENT_SECONDS);
}

void VqCountDownIngView::createChildren() {
    bomb_ = addChild(DomainClass::getMovieClip("countDownBomb"));
    bomb_->gotoAndStop(1);
    minutes_ = addChild(make<CountTimeFenMc>());
    minutes_->setPosition(VqUILayoutManager::countDownView.getFenXY());
    seconds_ = addChild(make<CountTimeMc>());
    seconds_->setPosition(VqUILayoutManager::countDownView.getMiaoXY());
}

void VqCountDownIngView::upDataCountIng(int second) {
    // The same second told twice halts the bomb, as when the countdown stands still. Only a
    // changed second can start it, and only from ten seconds in total.
    if (second == std::exchange(shownSecond_, second))
        bomb_->stop();
    else if (second <= URGENT_SECONDS)
        bomb_->play();
    // 125 gives 2 minutes and 5 seconds, so the seconds are red although the bomb is not started.
    minutes_->setData(second / 60 % 60);
    seconds_->setDataMiao(second % 60);
}

CountIngView::CountIngView() : countDown_(addChild(make<VqCountDownIngView>())) {}

void CountIngViewMediator::onRegister() {
    forwardToBus(CountIngViewEvent::STOP_AND_PLAYER);
}

} // namespace velquo
