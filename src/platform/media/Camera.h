#pragma once

#include "platform/media/VideoSource.h"

namespace velquo {

class CameraCapture;

/// What a camera delivers, and how its pictures are to be encoded.
struct CameraSettings {
    QSize size{160, 120};
    double fps = 15;
    /// 1 to 100; with 0 the quality gives way to the bandwidth.
    int quality = 0;
    /// Bytes a second; with 0 the bandwidth gives way to the quality.
    int bandwidth = 16384;
    /// In frames; there is a key frame every second in any case.
    int keyFrameInterval = 15;

    bool operator==(const CameraSettings&) const = default;
};

/// A camera: a device, or a video file that stands in for one. It runs, and has a preview for `Video` nodes, only
/// while a stream publishes it. Settings are clamped to their ranges and take effect at once.
class Camera : public VideoSource {
public:
    enum class Position { UNKNOWN, FRONT, BACK };
    /// What to keep when the device has no mode with both the size and the rate.
    enum class Favour { SIZE, RATE };

    struct Description {
        QString name;
        Position position = Position::UNKNOWN;
        QByteArray deviceId{};
        /// Played in a loop, in place of a device.
        QString file{};
    };

    /// The cameras that the settings allow, in the system's order.
    static std::vector<Description> available();

    explicit Camera(Description description) : description_(std::move(description)) {}

    const QString& name() const { return description_.name; }
    Position position() const { return description_.position; }
    const CameraSettings& settings() const { return settings_; }

    /// The device's pictures are cropped to the size's shape and scaled.
    void setMode(QSize size, double fps, Favour favour = Favour::SIZE);
    void setQuality(int bandwidth, int quality);
    void setKeyFrameInterval(int frames);

    bool isCapturing() const { return !capture_.expired(); }
    /// Keeps the camera running for as long as the result is held.
    std::shared_ptr<CameraCapture> capture();

private:
    void onCaptureEnded();
    void applySettings();

    Description description_;
    CameraSettings settings_;
    Favour favour_ = Favour::SIZE;
    std::weak_ptr<CameraCapture> capture_;
};

} // namespace velquo
