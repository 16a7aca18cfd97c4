#pragma once

#include "platform/media/Camera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QVideoSink>

namespace velquo {

/// Gives the picture that a camera sees now; null while it has none.
using PictureSupply = std::function<QImage()>;

/// An open camera of the system. It lives on the application thread.
class CameraDevice {
public:
    static std::vector<Camera::Description> available();

    CameraDevice(const QByteArray& deviceId, std::function<void(const QString&)> onError);

    /// Starts the device, or switches it, in the native mode that suits the settings best.
    void run(const CameraSettings& settings, Camera::Favour favour);
    /// For another thread; it may outlive the device.
    PictureSupply supply();

private:
    QVideoSink sink_;
    QCamera camera_;
    QMediaCaptureSession session_;
};

} // namespace velquo
