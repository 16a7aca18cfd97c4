/*
 * Lists the cameras of the system, opens one by its id and runs it in the native format that comes
 * closest to the wanted settings. Frames arrive at the video sink, from where the function that
 * supply() returns makes the newest one available to another thread. run() can be called again to
 * change the format.
 */
#include "platform/media/capture/CameraDevice.h"

#include "platform/media/threads/Locked.h"

#include <QMediaDevices>
#include <QVideoFrame>

#include <algorithm>
#include <tuple>

namespace velquo {
namespace {

Camera::Position positionOf(const QCameraDevice& device) {
    switch (device.position()) {
    case QCameraDevice::FrontFace: return Camera::Position::FRONT;
    case QCameraDevice::BackFace: return Camera::Position::BACK;
    default: return Camera::Position::UNKNOWN;
    }
}

QCameraDevice findDevice(const QByteArray& id) {
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    const auto found = std::ranges::find(devices, id, &QCameraDevice::id);
    // An unknown id gives a null device, which the constructor reports.
    return found == devices.end() ? QCameraDevice() : *found;
}

/// Less is better: first what is favoured, then the other of size and rate, then the work of scaling down.
auto shortcomings(const QCameraFormat& format, const CameraSettings& settings, Camera::Favour favour) {
    const QSize size = format.resolution();
    // The larger of each side is taken, so the result differs from the format's size as soon as
    // one side falls short.
    const bool isTooSmall = size.expandedTo(settings.size) != size;
    const bool isTooSlow = format.maxFrameRate() < settings.fps;
    // The sign makes the smallest of the sufficient formats win, but the largest of those too
    // small. For 640x480, 1280x720 counts 921600 and beats 1920x1080 with 2073600, while 320x240
    // counts -76800 and beats 160x120 with -19200.
    const int area = (isTooSmall ? -1 : 1) * size.width() * size.height();
    return favour == Camera::Favour::SIZE ? std::tuple(isTooSmall, isTooSlow, area)
                                          : std::tuple(isTooSlow, isTooSmall, area);
}

} // namespace

std::vector<Camera::Description> CameraDevice::available() {
    std::vector<Camera::Description> cameras;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        cameras.push_back({.name = device.description(), .position = positionOf(device), .deviceId = device.id()});
    return cameras;
}

CameraDevice::CameraDevice(const QByteArray& deviceId, std::function<void(const QString&)> onError)
    : camera_(findDevice(deviceId)) {
    // Must come before the connection below, which moves onError away.
    if (camera_.cameraDevice().isNull())
        onError("The camera is gone");
    QObject::connect(&camera_, &QCamera::errorOccurred, &camera_,
                     [onError = std::move(onError)](QCamera::Error, const QString& text) { onError(text); });
    session_.setCamera(&camera_);
    session_.setVideoSink(&sink_);
}

void CameraDevice::run(const CameraSettings& settings, Camera::Favour favour) {
    const QList<QCameraFormat> formats = camera_.cameraDevice().videoFormats();
    const auto best = std::ranges::min_element(
        formats, {}, [&](const auto& format) { return shortcomings(format, settings, favour); });
    // A camera that lists no formats is started with the one it has.
    if (best != formats.end() && *best != camera_.cameraFormat())
        camera_.setCameraFormat(*best);
    camera_.start();
}

PictureSupply CameraDevice::supply() {
    auto latest = std::make_shared<Locked<QVideoFrame>>();
    // The direct connection stores each frame on the thread that emits it, without waiting for an
    // event loop.
    QObject::connect(
        &sink_, &QVideoSink::videoFrameChanged, &sink_, [latest](const QVideoFrame& frame) { latest->set(frame); },
        Qt::DirectConnection);
    // The costly conversion to an image is left to the calling thread.
    return [latest] { return latest->get().toImage(); };
}

} // namespace velquo
