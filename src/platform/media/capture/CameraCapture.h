#pragma once

#include "platform/media/Camera.h"
#include "platform/media/capture/CaptureChannel.h"

namespace velquo {

class CameraDevice;

struct CapturedPicture {
    QImage image;
    MediaTime time;
    CameraSettings settings;
};

/// A running camera. Its thread takes pictures at the settings' rate and size, and sends them to the preview and to
/// the channel's listeners.
class CameraCapture {
public:
    using Channel = CaptureChannel<CameraSettings, CapturedPicture>;

    CameraCapture(const Camera::Description& description, const CameraSettings& settings, Camera::Favour favour,
                  std::shared_ptr<PictureFeed> preview);
    ~CameraCapture();

    Callback<> onEnded;

    Channel& channel() { return *channel_; }
    void apply(const CameraSettings& settings, Camera::Favour favour);

private:
    std::shared_ptr<Channel> channel_ = std::make_shared<Channel>();
    std::unique_ptr<CameraDevice> device_;
    std::optional<Worker> worker_;
};

} // namespace velquo
