/*
 * Decodes one track of a file and opens the file again at its end, so that frames keep coming
 * until an error is thrown. Decoded frames wait in a queue, since a packet may yield none or
 * several.
 */
#include "platform/media/capture/LoopedFile.h"

namespace velquo {

LoopedFile::LoopedFile(const QString& path, AVMediaType type, std::stop_token stop)
    : location_(MediaLocation::file(path)), type_(type), stop_(std::move(stop)) {
    reopen();
}

ffmpeg::Frame LoopedFile::nextFrame() {
    while (decoded_.empty()) {
        const ffmpeg::Packet packet = input_->read();
        if (packet && !decoder_->fits(input_->trackOf(*packet)))
            continue;
        std::ranges::move(decoder_->decode(packet.get()), std::back_inserter(decoded_));
        roundHadFrames_ = roundHadFrames_ || !decoded_.empty();
        if (packet)
            continue;
        // A whole round without a frame must throw, or the loop would reopen the file forever.
        if (!std::exchange(roundHadFrames_, false))
            throw MediaError("Nothing in the file can be decoded");
        reopen();
    }
    ffmpeg::Frame frame = std::move(decoded_.front());
    decoded_.pop_front();
    return frame;
}

// Not every format can seek, but all can be opened again.
void LoopedFile::reopen() {
    input_.emplace(location_, stop_);
    input_->probe();
    const AVStream* track = input_->select(type_);
    if (!track)
        throw MediaError(std::string("The file has no ") + av_get_media_type_string(type_));
    decoder_.emplace(*track);
    // A rate of 1000 gives 1 ms, which is raised to 4 ms; without a usable rate the period stays
    // as it was.
    if (const AVRational rate = track->avg_frame_rate; rate.num > 0 && rate.den > 0)
        framePeriod_ = std::max<Seconds>(Seconds(1 / av_q2d(rate)), 4ms);
}

} // namespace velquo
