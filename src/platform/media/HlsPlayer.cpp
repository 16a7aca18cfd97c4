/*
 * Plays a playlist that a worker thread fetches into a playback object shared with that thread.
 * Loading closes the previous file, then holds the playback until onLoaded has returned. Reports
 * are posted and carry the file's number, so that those of a closed file fall away. A ticker
 * reports the position once the file is open, and a watch closes a file that has nothing to play
 * for too long.
 */
#include "platform/media/HlsPlayer.h"

#include "platform/media/hls/Fetcher.h"
#include "platform/media/threads/Posted.h"

namespace velquo {

HlsPlayer::HlsPlayer() = default;

HlsPlayer::~HlsPlayer() {
    if (playback_)
        playback_->setPaused(true);
}

template <typename... Args>
Callback<Args...> HlsPlayer::forThisFile(void (HlsPlayer::*handler)(Args...)) {
    // The number is copied on wrapping: a handler made under 4 stays silent once close() has
    // counted on to 5.
    return {this, [this, handler, file = fileCount_](Args... args) {
                if (file == fileCount_)
                    (this->*handler)(args...);
            }};
}

void HlsPlayer::load(const QString& url) {
    close();
    // Made after close() has counted on, or they would pass for the previous file's and never be
    // heard.
    const PlaybackReports reports{posted(forThisFile(&HlsPlayer::onOpened)), posted(forThisFile(&HlsPlayer::onEnded)),
                                  posted(forThisFile(&HlsPlayer::onFailed))};
    const auto location = MediaLocation::web(url);
    if (!location) {
        reports.failed("Not a web address: " + url);
        return;
    }
    playback_ = std::make_shared<HlsPlayback>(reports, openFeed());
    playback_->volume = volume_;
    playback_->hold();
    isOpen_ = false;
    waitedTicks_ = 0;
    watch_.start();
    fetcher_ = std::make_unique<Worker>("fetch", [location, playback = playback_](const std::stop_token& stop) {
        fetchPlaylist(*location, playback, stop);
    });
}

void HlsPlayer::close() {
    ++fileCount_;
    // The threads need a moment to stop; the sound must end now.
    pause();
    playback_.reset();
    fetcher_.reset();
    ticker_.reset();
    watch_.reset();
    closeFeed();
    clearPicture();
}

Seconds HlsPlayer::position() const {
    return playback_ ? playback_->position() : Seconds{};
}

// The player stays at the target until it has been reported, so that a listener can pause exactly there.
void HlsPlayer::seek(Seconds position) {
    if (!playback_ || !std::isfinite(position.count()))
        return;
    playback_->hold();
    playback_->seek(position);
    post(forThisFile(&HlsPlayer::reportSeek));
}

void HlsPlayer::pause() {
    if (playback_)
        playback_->setPaused(true);
}

void HlsPlayer::resume() {
    if (playback_)
        playback_->setPaused(false);
}

void HlsPlayer::setVolume(double volume) {
    volume_ = clampedVolume(volume);
    if (playback_)
        playback_->volume = volume_;
}

void HlsPlayer::onOpened(const MediaInfo& info) {
    // The handler may close or replace the file, but the hold to release is this one's.
    const auto playback = playback_;
    isOpen_ = true;
    // Started before onLoaded runs: that handler may close the file, and a later start would leave
    // the ticker running without one.
    ticker_.start();
    guarded([&] { onLoaded(info); });
    playback->release();
}

void HlsPlayer::onEnded() {
    // The position handler may close the file or load another, and then this completion must not
    // be reported.
    const int file = fileCount_;
    onPosition(position());
    if (file == fileCount_)
        onComplete();
}

void HlsPlayer::onFailed(const QString& reason) {
    watch_.reset();
    onError(reason);
}

void HlsPlayer::watch() {
    const bool isWaiting = !isOpen_ || playback_->isStarved();
    waitedTicks_ = isWaiting ? waitedTicks_ + 1 : 0;
    // At 200 ms a tick, 12 s makes 60 waiting ticks in a row; one tick with something to play
    // starts the count again.
    if (waitedTicks_ < std::lround(PATIENCE / TICK_PERIOD))
        return;
    const QString reason = isOpen_ ? "The file has stalled" : "The playlist leads to nothing that can be played";
    // Its threads would go on asking the server.
    close();
    onError(reason);
}

void HlsPlayer::reportSeek() {
    const auto playback = playback_;
    // The ticker runs only once the file is open; a seek before that goes unreported.
    if (ticker_.running())
        guarded([&] { onPosition(position()); });
    playback->release();
}

} // namespace velquo
