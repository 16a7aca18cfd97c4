#pragma once

#include "platform/media/codec/Decoder.h"
#include "platform/media/codec/MediaInput.h"

#include <deque>

namespace velquo {

/// The picture or sound track of a file, over and over. Throws MediaError.
class LoopedFile {
public:
    LoopedFile(const QString& path, AVMediaType type, std::stop_token stop);

    ffmpeg::Frame nextFrame();
    /// For a picture track.
    Seconds framePeriod() const { return framePeriod_; }

private:
    void reopen();

    MediaLocation location_;
    AVMediaType type_;
    std::stop_token stop_;
    std::optional<MediaInput> input_;
    std::optional<Decoder> decoder_;
    std::deque<ffmpeg::Frame> decoded_;
    Seconds framePeriod_ = 40ms;
    bool roundHadFrames_ = false;
};

} // namespace velquo
