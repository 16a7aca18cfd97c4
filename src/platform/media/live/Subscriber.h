#pragma once

#include "platform/media/LiveStream.h"
#include "platform/media/codec/MediaInput.h"
#include "platform/media/threads/Worker.h"

namespace velquo {

class Reception;

/// Plays a live stream, on a thread of its own, until it is dropped: pictures go to the feed and sound to the mixer.
/// Whenever the transport ends it is opened again.
class Subscriber {
public:
    Subscriber(MediaLocation location, const LiveStream::Playback& playback, std::shared_ptr<PictureFeed> feed,
               Callback<const NetStatus&> onStatus);
    ~Subscriber();

    void apply(const LiveStream::Playback& playback);
    double audioBytesPerSecond() const;
    Seconds audioBufferLength() const;

private:
    std::shared_ptr<Reception> reception_;
    std::optional<Worker> worker_;
};

} // namespace velquo
