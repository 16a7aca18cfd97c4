#pragma once

#include "platform/media/H264Settings.h"
#include "platform/media/NetStatus.h"
#include "platform/media/capture/CameraCapture.h"
#include "platform/media/capture/MicrophoneCapture.h"
#include "platform/media/codec/MediaInput.h"

namespace velquo {

/// Publishes what a camera and a microphone capture, on a thread of its own, until it is dropped. A transport that
/// breaks is opened again; captures that have waited too long for it are left out.
class Publisher {
public:
    Publisher(MediaLocation location, std::optional<H264Settings> h264, Callback<const NetStatus&> onStatus,
              Callback<const QString&> onDeviceError);

    /// Null detaches.
    void attach(std::shared_ptr<CameraCapture> camera);
    void attach(std::shared_ptr<MicrophoneCapture> microphone);

private:
    class Outbox;

    template <typename Capture>
    struct Attachment {
        std::shared_ptr<Capture> capture;
        Subscription captures;
        Subscription failures;
    };

    static void publish(Outbox& outbox, const MediaLocation& location, const std::optional<H264Settings>& h264,
                        const std::function<void(NetStatus)>& report, const std::stop_token& stop);
    template <typename Capture>
    Attachment<Capture> listenTo(std::shared_ptr<Capture> capture);

    Callback<const QString&> onDeviceError_;
    std::shared_ptr<Outbox> outbox_;
    Attachment<CameraCapture> camera_;
    Attachment<MicrophoneCapture> microphone_;
    Worker worker_;
};

} // namespace velquo
