/*
 * Passes captures from the devices' threads to a publishing thread, which encodes and sends them.
 * Attaching a device subscribes the outbox to it; the thread takes captures out in the order they
 * were put in and gives them to a sender. When the transport fails, a new sender is opened after a
 * pause, while the outbox goes on filling and discards what has become too old.
 */
#include "platform/media/live/Publisher.h"

#include "platform/media/live/FlvSender.h"
#include "platform/media/threads/Posted.h"

#include <condition_variable>
#include <deque>
#include <variant>

namespace velquo {
namespace {

using Captured = std::variant<CapturedPicture, CapturedSound>;

constexpr Seconds MAX_WAIT = 250ms;
/// The server may need a moment to notice that the name's previous publisher has left.
constexpr Seconds RETRY_PAUSE = 250ms;
constexpr int MAX_ATTEMPTS = 12;
/// A transport that lasted this long was a success, and the attempts are counted anew.
constexpr Seconds PROVEN_AFTER = 5s;

MediaTime timeOf(const Captured& captured) {
    return std::visit([](const auto& item) { return item.time; }, captured);
}

} // namespace

/// Captures on their way from the devices' threads to the publisher's.
class Publisher::Outbox {
public:
    void put(Captured captured) {
        const std::scoped_lock lock(mutex_);
        // Age is measured against the new capture, not the clock: one from 1 s removes one from
        // 0.7 s and keeps one from 0.8 s. The queue thus stays short while the thread is busy
        // connecting.
        std::erase_if(waiting_, [&](const Captured& earlier) { return timeOf(captured) - timeOf(earlier) > MAX_WAIT; });
        waiting_.push_back(std::move(captured));
        filled_.notify_one();
    }

    /// None once a stop is requested.
    std::optional<Captured> take(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        filled_.wait(lock, stop, [this] { return !waiting_.empty(); });
        // After a stop, captures still waiting are left unsent.
        if (stop.stop_requested())
            return std::nullopt;
        Captured captured = std::move(waiting_.front());
        waiting_.pop_front();
        return captured;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any filled_;
    std::deque<Captured> waiting_;
};

Publisher::Publisher(MediaLocation location, std::optional<H264Settings> h264, Callback<const NetStatus&> onStatus,
                     Callback<const QString&> onDeviceError)
    : onDeviceError_(std::move(onDeviceError)),
      outbox_(std::make_shared<Outbox>()),
      worker_("publish", [=, outbox = outbox_](const std::stop_token& stop) {
          // The thread uses copies of the arguments and its own share of the outbox, so it touches
          // no member.
          publish(*outbox, location, h264, posted(onStatus), stop);
      }) {}

void Publisher::publish(Outbox& outbox, const MediaLocation& location, const std::optional<H264Settings>& h264,
                        const std::function<void(NetStatus)>& report, const std::stop_token& stop) {
    int failedAttempts = 0;
    do {
        const MediaTime start = MediaClock::now();
        // Declared outside the try block so that the handler can tell whether opening succeeded.
        // Its scope ends before the pause, so the old transport is closed by then.
        std::optional<FlvSender> sender;
        try {
            sender.emplace(location, h264, stop);
            report({NetStatus::PUBLISH_START});
            while (const auto captured = outbox.take(stop))
                std::visit([&](const auto& item) { sender->send(item); }, *captured);
        } catch (const MediaError& error) {
            // Counted from the start of opening, a transport that breaks after 3 s adds one
            // failure, and one that breaks after 8 s clears the count. The twelfth failure in a
            // row is final.
            failedAttempts = sender && MediaClock::now() - start > PROVEN_AFTER ? 0 : failedAttempts + 1;
            if (failedAttempts == MAX_ATTEMPTS)
                return report({NetStatus::STREAM_FAILED, error.what()});
        }
    } while (sleepFor(RETRY_PAUSE, stop));
}

void Publisher::attach(std::shared_ptr<CameraCapture> camera) {
    camera_ = listenTo(std::move(camera));
}

void Publisher::attach(std::shared_ptr<MicrophoneCapture> microphone) {
    microphone_ = listenTo(std::move(microphone));
}

template <typename Capture>
Publisher::Attachment<Capture> Publisher::listenTo(std::shared_ptr<Capture> capture) {
    if (!capture)
        return {};
    // Must be fetched before `capture` is moved from in the return statement.
    auto& channel = capture->channel();
    return {std::move(capture), channel.captured.subscribe([outbox = outbox_](const auto& item) { outbox->put(item); }),
            channel.onFailure(posted(onDeviceError_))};
}

} // namespace velquo
