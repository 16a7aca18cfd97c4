#pragma once

#include "platform/media/HlsPlayer.h"
#include "platform/media/codec/Ffmpeg.h"
#include "platform/media/sound/Mixer.h"
#include "platform/media/sound/SampleQueue.h"
#include "platform/media/threads/Worker.h"

#include <array>
#include <deque>

namespace velquo {

/// How the threads of a playback tell the player.
struct PlaybackReports {
    std::function<void(MediaInfo)> opened;
    std::function<void()> ended;
    std::function<void(QString)> failed;
};

/// What the application, the fetching thread, the presenting thread and the mixer share of one media file: the
/// playhead, the packets that wait to be decoded and the sound that waits to be mixed. Times count from its beginning.
class HlsPlayback : public MixerInput {
public:
    enum Lane { SOUND, PICTURE, LANE_COUNT };

    /// Everything between two seeks. What a thread hands in for an earlier run is dropped.
    struct Run {
        int number = 0;
        Seconds start{};
    };

    /// How far the fetching of the present run has got.
    struct Supply {
        Seconds until{};
        /// What the waiting packets hold of the heap.
        std::size_t waitingBytes = 0;
        bool hasEnded = false;
        /// Why it ended early.
        QString error{};
    };

    HlsPlayback(PlaybackReports reports, std::shared_ptr<PictureFeed> feed)
        : reports(std::move(reports)), feed(std::move(feed)) {}

    const PlaybackReports reports;
    const std::shared_ptr<PictureFeed> feed;

    // For the application.
    Seconds position() const { return state_.lock()->position(); }
    void seek(Seconds position);
    void setPaused(bool paused);
    /// The playhead stands still until every hold has been released.
    void hold();
    void release();
    /// The playhead should move, and has nothing to present.
    bool isStarved() const;

    // For both threads.
    Run run() const { return state_.lock()->run; }
    Supply supply() const { return state_.lock()->supply; }

    // For the fetching thread.
    void setDuration(Seconds duration);
    void add(Run run, Lane lane, ffmpeg::Packet packet, Seconds time);
    void endSupply(Run run, const QString& error = {});

    // For the presenting thread.
    /// Null when none is waiting.
    ffmpeg::Packet take(Run run, Lane lane);
    /// Queues sound so that it is mixed when the playhead reaches `time`.
    void schedule(Run run, const Samples& samples, Seconds time);
    /// The playhead moves only while there is something to present.
    void setFed(Run run, bool isFed);
    bool isAtEnd() const;
    /// Moves the playhead to the very end, and reports it.
    void finish(Run run);

    Samples pull(std::size_t count) override;

private:
    struct State {
        Run run;
        Supply supply;
        std::array<std::deque<ffmpeg::Packet>, LANE_COUNT> packets;
        SampleQueue sound;
        Seconds duration = Seconds::max();
        /// The playhead was at `base` at the time `since`.
        Seconds base{};
        MediaTime since{};
        int holds = 0;
        bool isPaused = false;
        bool isFed = false;

        bool isMoving() const { return isFed && !isPaused && holds == 0; }
        Seconds position() const;
        /// Precedes every change of what makes the playhead move.
        State& rebased();
    };

    Locked<State> state_;
};

} // namespace velquo
