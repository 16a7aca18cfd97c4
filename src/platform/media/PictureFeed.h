#pragma once

#include "platform/media/VideoSource.h"
#include "platform/media/codec/Scaler.h"
#include "platform/media/threads/Locked.h"
#include "platform/media/threads/Worker.h"

#include <deque>

namespace velquo {

/// Carries pictures from one worker thread to the application thread. Of those that are due, only the newest arrives.
class PictureFeed : public std::enable_shared_from_this<PictureFeed> {
public:
    explicit PictureFeed(Callback<const VideoPicture&> show) : show_(std::move(show)) {}

    // For the worker thread. A picture without a time is due at once.
    void push(VideoPicture picture, MediaTime due = {});
    void push(const AVFrame& frame, MediaTime due = {});
    /// The size that pictures are shown at; empty while not known.
    QSize wantedSize() const { return state_.lock()->wantedSize; }

    // For the application thread.
    /// The size to scale frames to; with an empty one they keep their own.
    void setWantedSize(QSize size) { state_.lock()->wantedSize = size; }
    void cutOff() { show_ = {}; }

private:
    struct Waiting {
        VideoPicture picture;
        MediaTime due;
    };
    struct State {
        std::deque<Waiting> waiting;
        bool isDeliveryPlanned = false;
        QSize wantedSize;
    };

    void deliver();

    Callback<const VideoPicture&> show_;
    Scaler scaler_;
    Locked<State> state_;
};

} // namespace velquo
