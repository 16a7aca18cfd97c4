#pragma once

#include "platform/media/codec/Ffmpeg.h"
#include "platform/time/Clock.h"

#include <optional>

namespace velquo {

/// Turns the packets of one track into frames. Damaged packets, and all packets of an unknown codec, give none.
class Decoder {
public:
    explicit Decoder(const AVStream& track);

    bool isUsable() const { return codec_ != nullptr; }
    /// Whether it was made for this track, and the track's codec is still the same.
    bool fits(const AVStream& track) const;

    /// A null packet marks the end and gives the frames that were held back.
    std::vector<ffmpeg::Frame> decode(const AVPacket* packet);
    /// Forgets all earlier packets, for a seek.
    void flush();

    /// When a frame of this decoder is presented, by its track's time stamps.
    std::optional<Seconds> timeOf(const AVFrame& frame) const;

private:
    int trackIndex_;
    AVCodecID codecId_;
    AVRational timeBase_;
    ffmpeg::Codec codec_;
};

} // namespace velquo
