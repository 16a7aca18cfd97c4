#pragma once

#include "platform/media/VideoSource.h"
#include "platform/time/Timer.h"

namespace velquo {

class HlsPlayback;
class Worker;

/// What is known of a media file once its playlist is read.
struct MediaInfo {
    Seconds duration{};
    /// Empty for a file without pictures.
    QSize size;
};

/// Plays one HLS playlist at a time. Nothing here blocks; handlers run in a later turn and may do anything to the
/// player. Seeking, pausing and resuming also work while the file is still loading.
class HlsPlayer : public VideoSource {
public:
    static constexpr Seconds TICK_PERIOD = 200ms;
    /// How long a file may go without anything to play, unopened or starved while it should play, before the player
    /// gives it up as one that cannot be played.
    static constexpr Seconds PATIENCE = 12s;

    HlsPlayer();
    ~HlsPlayer() override;

    /// Playing starts when the handler returns.
    Callback<const MediaInfo&> onLoaded;
    /// Every tick from loading to closing, and once more at the target of each seek and at the end.
    Callback<Seconds> onPosition;
    Callback<> onComplete;
    /// The playlist cannot be read, playing has reached a segment that could not be fetched, or the file has had
    /// nothing to play for `PATIENCE`; in the last case the player has closed it.
    Callback<const QString&> onError;

    /// Takes http and https addresses only, and so does the playlist.
    void load(const QString& url);
    void close();

    Seconds position() const;
    void seek(Seconds position);
    void pause();
    void resume();

    /// 0 to 1; it holds for later files too.
    double volume() const { return volume_; }
    void setVolume(double volume);

private:
    /// Wraps a handler so that it hears nothing once the present file has been closed.
    template <typename... Args>
    Callback<Args...> forThisFile(void (HlsPlayer::*handler)(Args...));
    void onOpened(const MediaInfo& info);
    void onEnded();
    void onFailed(const QString& reason);
    void reportSeek();
    void watch();

    std::shared_ptr<HlsPlayback> playback_;
    std::unique_ptr<Worker> fetcher_;
    Timer ticker_{TICK_PERIOD, Timer::FOR_EVER, {this, [this] { onPosition(position()); }}};
    /// From loading to the first error.
    Timer watch_{TICK_PERIOD, Timer::FOR_EVER, {this, [this] { watch(); }}};
    bool isOpen_ = false;
    int waitedTicks_ = 0;
    double volume_ = 1;
    int fileCount_ = 0;
};

} // namespace velquo
