/*
 * Decodes waiting packets on the presenting thread and hands sound and pictures on shortly before
 * they are due. A step compares its snapshot of supply and playhead with the reserve, and through
 * setFed lets the playhead move or stops it. The phase goes from STARTING to PLAYING, falls back
 * to STARVED when the reserve runs low, and stays OVER until a new run restarts it.
 */
#include "platform/media/hls/Presenter.h"

#include "platform/media/PictureFeed.h"

namespace velquo {
namespace {

constexpr Seconds STEP_PERIOD = 20ms;
/// How far ahead of the playhead each is handed on.
constexpr Seconds SOUND_LEAD = 250ms;
constexpr Seconds PICTURE_LEAD = 40ms;
/// With less than the first in reserve the playhead stops, and it goes on when there is the second.
constexpr Seconds LEAST_RESERVE = 300ms;
constexpr Seconds STARTING_RESERVE = 1s;

} // namespace

Presenter::Presenter(std::shared_ptr<HlsPlayback> playback, const AVStream* sound, const AVStream* picture,
                     Seconds origin)
    : playback_(std::move(playback)), origin_(origin) {
    if (sound)
        sound_.decoder.emplace(*sound);
    if (picture)
        picture_.decoder.emplace(*picture);
    if (!(sound && sound_.decoder->isUsable()) && !(picture && picture_.decoder->isUsable()))
        throw MediaError("The media has nothing that can be played");
}

void Presenter::run(const std::stop_token& stop) {
    std::optional<MixerLink> link;
    if (sound_.decoder)
        link.emplace(playback_);
    do
        step();
    while (sleepFor(STEP_PERIOD, stop));
}

void Presenter::step() {
    supply_ = playback_->supply();
    const Seconds now = playback_->position();
    // Asked last, so that the two answers above cannot belong to a later run than this one.
    if (const HlsPlayback::Run wanted = playback_->run(); wanted.number != run_.number) {
        restart(wanted);
        return;
    }
    if (phase_ == Phase::OVER)
        return;
    // Two thresholds keep the playhead from stopping and starting in quick turns: at 20 s it plays
    // until the supply ends before 20.3 s, and then waits for 21 s. An ended supply is played out
    // whatever its reserve.
    if (!supply_.hasEnded && supply_.until < now + (phase_ == Phase::PLAYING ? LEAST_RESERVE : STARTING_RESERVE)) {
        phase_ = phase_ == Phase::PLAYING ? Phase::STARVED : phase_;
        playback_->setFed(run_, false);
        return;
    }

    // Both still see the phase from before this step, which is how they recognise the beginning of
    // a run.
    presentPictures(now);
    presentSound(now);
    const bool isUsedUp = supply_.hasEnded && (now >= supply_.until || playback_->isAtEnd());
    phase_ = isUsedUp ? Phase::OVER : Phase::PLAYING;
    playback_->setFed(run_, !isUsedUp);
    if (isUsedUp && supply_.error.isEmpty())
        playback_->finish(run_);
    else if (isUsedUp)
        playback_->reports.failed(supply_.error);
}

void Presenter::restart(HlsPlayback::Run run) {
    run_ = run;
    phase_ = Phase::STARTING;
    resampler_ = Resampler(MIXER_FORMAT);
    for (Track* track : {&sound_, &picture_}) {
        // A drained FFmpeg decoder accepts no packets until it is flushed.
        if (track->decoder)
            track->decoder->flush();
        track->decoded.clear();
        track->isDrained = false;
    }
}

bool Presenter::hasFrameBy(Track& track, Seconds time) {
    while (track.decoder && track.decoded.empty() && !track.isDrained) {
        const ffmpeg::Packet packet = playback_->take(run_, track.lane);
        if (!packet && !supply_.hasEnded)
            break;
        // No packet after the end of the supply means that the decoder must give up what it still
        // holds. After a seek, take returns null as well, but then restart clears this mark.
        track.isDrained = !packet;
        for (ffmpeg::Frame& frame : track.decoder->decode(packet.get())) {
            if (const auto timestamp = track.decoder->timeOf(*frame))
                track.lastTime = *timestamp - origin_;
            track.decoded.push_back({std::move(frame), track.lastTime});
        }
    }
    return !track.decoded.empty() && track.decoded.front().time <= time;
}

Presenter::TimedFrame Presenter::takeFrame(Track& track) {
    TimedFrame first = std::move(track.decoded.front());
    track.decoded.pop_front();
    return first;
}

void Presenter::presentSound(Seconds now) {
    while (hasFrameBy(sound_, now + SOUND_LEAD)) {
        const auto [frame, time] = takeFrame(sound_);
        // Fetching may begin well before a seek's target; what precedes the playhead then is
        // decoded but not heard.
        if (phase_ != Phase::STARTING || time >= now)
            playback_->schedule(run_, resampler_.convert(*frame), time);
    }
}

void Presenter::presentPictures(Seconds now) {
    // A run that begins before its first picture shows that one meanwhile.
    if (phase_ == Phase::STARTING && !hasFrameBy(picture_, now) && !picture_.decoded.empty())
        picture_.decoded.front().time = now;

    const bool isMoving = phase_ == Phase::PLAYING;
    // Sound is heard later by the mixer's latency, so pictures are put off by as much.
    const MediaTime playheadHeard = MediaClock::now() + (isMoving ? Mixer::instance().latency.load() : Seconds{});
    while (hasFrameBy(picture_, now + (isMoving ? PICTURE_LEAD : Seconds{}))) {
        const auto [frame, time] = takeFrame(picture_);
        // When the next picture is due too, this one is skipped: at 10 s, of those for 9.92 s,
        // 9.96 s and 10 s only the last is shown.
        if (const bool isOvertaken = hasFrameBy(picture_, now); !isOvertaken)
            playback_->feed->push(*frame, playheadHeard + (time - now));
    }
}

} // namespace velquo
