#pragma once

#include "media/device/ICamModel.h"
#include "platform/wiring/Actor.h"

#include <map>

namespace velquo {

/// Chooses the default camera once, passing over the screen-share camera and one that faces away. A mode that is set
/// before a camera is handed out waits for it, so that the system is not asked for its cameras before one is needed.
class CamModel : public Actor, public ICamModel {
public:
    using CameraList = std::vector<Camera::Description>;

    explicit CamModel(std::function<CameraList()> listCameras = Camera::available)
        : listCameras_(std::move(listCameras)) {}

    std::shared_ptr<Camera> getCam(const QString& name = {}) override;
    void setKeyFrameInterval(int kfi, const QString& name = {}) override;
    int getKeyFrameInterval(const QString& name = {}) const override;
    void setMode(int width, int height, double fps, Camera::Favour favour = Camera::Favour::SIZE,
                 const QString& name = {}) override;
    void setQuality(int qua, const QString& name = {}) override;

private:
    struct Mode {
        QSize size;
        double fps = 0;
        Camera::Favour favour = Camera::Favour::SIZE;
    };

    static void applyMode(Camera& camera, const Mode& mode);

    std::function<CameraList()> listCameras_;
    /// By name; the default camera's is empty.
    std::map<QString, std::shared_ptr<Camera>> cams_;
    /// By name, for cameras that have not been handed out.
    std::map<QString, Mode> waitingModes_;
};

} // namespace velquo
