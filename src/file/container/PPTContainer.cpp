/*
 * Drives a presentation player as a paged document. Nothing is asked of the player until it is
 * available; then it is silenced, fitted to the content's size and announced as ready. Requests go
 * to the player's clock, and when the clock comes to rest the place shown is checked and a
 * thumbnail is offered.
 */
#include "file/container/PPTContainer.h"

#include "app/log/Logger.h"
#include "file/events/FileEvents.h"
#include "kxlibrary/core/KxApp.h"
#include "platform/display/Stage.h"

namespace velquo {

void PPTContainer::constructed() {
    if (player_->isAvailable())
        onPlayerAvailable();
    else
        player_->onAvailable = {this, &PPTContainer::onPlayerAvailable};
}

void PPTContainer::onPlayerAvailable() {
    player_->onAvailable = {};
    player_->setMouseEnabled(false);
    player_->setMouseChildren(false);
    player_->disableKeyboard();
    fitPlayer(player_->declaredSize());
    addChild(player_);
    player_->onClockState = {this, &PPTContainer::onClockState};
    stepCounts_ = player_->stepCounts();
    // Requests made before this point never reached the player. They must not count, or the retry
    // in `onClockState`, which looks for a count of 1, would not happen.
    syncCount_ = 0;
    becomeReady(player_->declaredSize());
}

/// The player has laid itself out in the middle of the stage; this brings its slide to the content's size and place.
void PPTContainer::fitPlayer(QSizeF content) {
    const auto root = KxApp::stage();
    const QSizeF stageSize = root ? QSizeF(root->size()) : content;
    const QRectF laidOut = player_->bounds();
    const bool isWider = content.width() / content.height() < laidOut.right() / laidOut.bottom();
    // For a content of 800 x 600 and a player laid out from 0, 0 to 1600 x 900, the height
    // decides: the scale is 600 / 900 = 2/3. On a stage of 1600 x 900 the left margin is then (800
    // - 1066.7) / 2 = -133.3, and the top margin 0.
    const double scale = isWider ? content.height() / laidOut.bottom() : content.width() / laidOut.width();
    const QSizeF margin = (content - stageSize * scale) / 2;
    player_->setScale(scale);
    player_->setPosition(margin.width(), margin.height());
}

void PPTContainer::sync(int page, int frame, Playback playback) {
    Logger::log_fc("ppt", concat("syncPPT P=", page, " F=", frame));
    wantedPlace_ = {page, frame};
    ++syncCount_;
    if (isReady())
        player_->gotoTimestamp(page, frame, playback);
}

void PPTContainer::onClockState(PresentationPlayer::ClockState state) {
    thumbnailReady_ = false;
    if (state == PresentationPlayer::ClockState::STARTED)
        return;
    // A player that is still settling may miss its first sync.
    if (const auto [slide, step] = shownPlace(); syncCount_ == 1 && shownPlace() != wantedPlace_) {
        Logger::log_fc("ppt", concat("the player stands at P=", slide, " F=", step));
        // This raises the count to 2, so there is one retry at most, and the next rest is accepted
        // wherever the player stands.
        sync(wantedPlace_.first, wantedPlace_.second);
        return;
    }
    thumbnailReady_ = true;
    dispatchEvent(SwfFileEvent{SwfFileEvent::THUMB_CHANGE, id()});
}

std::shared_ptr<Bitmap> PPTContainer::thumbnail() {
    if (!isReady() || !thumbnailReady_)
        return nullptr;
    auto& stored = thumbnails_[shownPlace()];
    if (!stored) {
        const QRectF fit = player_->bounds();
        const double scale = player_->scaleX();
        // The margin is taken to be equal on both sides. With a scale of 0.5, x = 100, a width of
        // 600 and a content width of 800, the drawing moves by 200 and shrinks by 800 * 0.5 / 800
        // = 0.5.
        stored = snapshot(*player_, QTransform::fromTranslate(fit.x() / scale, fit.y() / scale) *
                                        QTransform::fromScale(contentWidth() * scale / (fit.width() + 2 * fit.x()),
                                                              contentHeight() * scale / (fit.height() + 2 * fit.y())));
    }
    return stored;
}

void PPTContainer::dispose() {
    if (const auto player = std::exchange(player_, nullptr)) {
        player->onAvailable = {};
        player->onClockState = {};
    }
    removeChildren();
    thumbnails_.clear();
    stepCounts_.clear();
    // `sync` and `thumbnail` test readiness before they use `player_`, which is null from here on.
    ceaseToBeReady();
}

} // namespace velquo
