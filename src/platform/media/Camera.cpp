/*
 * Turns the camera setting into a list of cameras and shares one capture of a camera among those
 * who publish it. The setters clamp what they are given, store it and pass it to a running
 * capture; with none running, it waits for the next to start. The capture is known here only
 * weakly, so its holders decide how long it lives, and its end comes back as a callback that
 * clears the picture.
 */
#include "platform/media/Camera.h"

#include "platform/device/Settings.h"
#include "platform/media/capture/CameraCapture.h"
#include "platform/media/capture/CameraDevice.h"

#include <QFileInfo>

#include <algorithm>

namespace velquo {
namespace {

constexpr double MAX_FPS = 60;
constexpr int MAX_KEY_FRAME_INTERVAL = 300;

/// The codecs want even sides.
int clampedSide(int pixels) {
    return std::clamp(pixels, 16, 1920) / 2 * 2;
}

} // namespace

std::vector<Camera::Description> Camera::available() {
    const QString& choice = Settings::current().camera;
    if (choice == "default")
        return CameraDevice::available();
    // A file is the only camera then; "none" is refused even if a file has that name.
    if (const QFileInfo file(choice); choice != "none" && file.isFile())
        return {{.name = file.fileName(), .position = Position::FRONT, .file = choice}};
    return {};
}

void Camera::setMode(QSize size, double fps, Favour favour) {
    settings_.size = {clampedSide(size.width()), clampedSide(size.height())};
    // The comparison is false for NaN, which therefore gives 1 as well.
    settings_.fps = fps > 1 ? std::min(fps, MAX_FPS) : 1;
    favour_ = favour;
    applySettings();
}

void Camera::setQuality(int bandwidth, int quality) {
    settings_.bandwidth = std::max(bandwidth, 0);
    settings_.quality = std::clamp(quality, 0, 100);
    applySettings();
}

void Camera::setKeyFrameInterval(int frames) {
    settings_.keyFrameInterval = std::clamp(frames, 1, MAX_KEY_FRAME_INTERVAL);
    applySettings();
}

std::shared_ptr<CameraCapture> Camera::capture() {
    auto running = capture_.lock();
    if (!running) {
        running = std::make_shared<CameraCapture>(description_, settings_, favour_, openFeed());
        running->onEnded = {this, &Camera::onCaptureEnded};
        capture_ = running;
    }
    return running;
}

void Camera::onCaptureEnded() {
    closeFeed();
    clearPicture();
}

void Camera::applySettings() {
    if (const auto running = capture_.lock())
        running->apply(settings_, favour_);
}

} // namespace velquo
