/*
 * Keeps a playback's playhead, packets and sound in one state behind one lock. Packets enter
 * through add and leave through take; once decoded, their samples return through schedule and go
 * to the mixer through pull. A seek raises the run number, and work handed in for an earlier run
 * changes nothing. No timer moves the playhead: its position is worked out from the clock, so
 * whatever starts or stops it must first fix the base.
 */
#include "platform/media/hls/HlsPlayback.h"

namespace velquo {
namespace {

/// How far the sound may stray from the playhead before it is put right; the mixer takes it in uneven steps.
constexpr Seconds SOUND_TOLERANCE = 60ms;
/// The packet's record, its buffer's record, and what the allocator keeps beside each.
constexpr std::size_t PACKET_BOOKKEEPING = sizeof(AVPacket) + sizeof(AVBufferRef) + 128;

/// A demuxer may hand out a small packet in a large buffer from its pool.
std::size_t heldBytes(const AVPacket& packet) {
    return static_cast<std::size_t>(packet.buf ? packet.buf->size : packet.size) + PACKET_BOOKKEEPING;
}

} // namespace

Seconds HlsPlayback::State::position() const {
    return std::min(duration, isMoving() ? base + Seconds(MediaClock::now() - since) : base);
}

HlsPlayback::State& HlsPlayback::State::rebased() {
    // The position must be read before `since` is renewed, or the time that has passed since the
    // last change would be lost.
    base = position();
    since = MediaClock::now();
    return *this;
}

void HlsPlayback::seek(Seconds position) {
    const auto state = state_.lock();
    state->base = std::clamp(position, Seconds{}, state->duration);
    state->run = {state->run.number + 1, state->base};
    state->supply = {};
    state->packets = {};
    state->sound.clear();
    // With this off the playhead rests at the new base, so `since` may stay old until setFed
    // rebases.
    state->isFed = false;
}

void HlsPlayback::setPaused(bool paused) {
    state_.lock()->rebased().isPaused = paused;
}

void HlsPlayback::hold() {
    ++state_.lock()->rebased().holds;
}

void HlsPlayback::release() {
    --state_.lock()->rebased().holds;
}

bool HlsPlayback::isStarved() const {
    const auto state = state_.lock();
    return !state->isFed && !state->isPaused && state->holds == 0 && !state->supply.hasEnded;
}

void HlsPlayback::setDuration(Seconds duration) {
    state_.lock()->duration = duration;
}

void HlsPlayback::add(Run run, Lane lane, ffmpeg::Packet packet, Seconds time) {
    const auto state = state_.lock();
    if (run.number != state->run.number)
        return;
    // Time stamps can step back from one packet to the next, so the furthest one counts, whichever
    // lane it is in.
    state->supply.until = std::max(state->supply.until, time);
    state->supply.waitingBytes += heldBytes(*packet);
    state->packets[lane].push_back(std::move(packet));
}

void HlsPlayback::endSupply(Run run, const QString& error) {
    if (const auto state = state_.lock(); run.number == state->run.number) {
        state->supply.hasEnded = true;
        state->supply.error = error;
    }
}

ffmpeg::Packet HlsPlayback::take(Run run, Lane lane) {
    const auto state = state_.lock();
    auto& waiting = state->packets[lane];
    if (run.number != state->run.number || waiting.empty())
        return nullptr;
    ffmpeg::Packet packet = std::move(waiting.front());
    waiting.pop_front();
    state->supply.waitingBytes -= heldBytes(*packet);
    return packet;
}

void HlsPlayback::schedule(Run run, const Samples& samples, Seconds time) {
    const auto state = state_.lock();
    // The gap lies between the end of the queued sound and `time`. With the playhead at 10 s and
    // 200 ms queued, sound for 10.25 s is simply appended, sound for 10.3 s first gets 100 ms of
    // padding, and sound for 10.1 s is dropped as too late.
    const Seconds gap = time - state->position() - MIXER_FORMAT.durationOf(state->sound.size());
    if (run.number != state->run.number || gap < -SOUND_TOLERANCE)
        return;
    if (gap > SOUND_TOLERANCE)
        state->sound.push(Samples(MIXER_FORMAT.samplesIn(gap)));
    state->sound.push(samples);
}

void HlsPlayback::setFed(Run run, bool isFed) {
    if (const auto state = state_.lock(); run.number == state->run.number)
        state->rebased().isFed = isFed;
}

bool HlsPlayback::isAtEnd() const {
    const auto state = state_.lock();
    return state->position() >= state->duration;
}

void HlsPlayback::finish(Run run) {
    const auto state = state_.lock();
    if (run.number != state->run.number)
        return;
    state->rebased().isFed = false;
    if (state->duration < Seconds::max())
        state->base = state->duration;
    reports.ended();
}

Samples HlsPlayback::pull(std::size_t count) {
    const auto state = state_.lock();
    // A standing playhead takes nothing from the queue, so the sound goes on where it stopped.
    return state->isMoving() ? state->sound.take(count) : Samples();
}

} // namespace velquo
