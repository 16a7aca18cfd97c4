/*
 * Finds cameras on demand, keeps each one under the name it was asked for by, and passes settings
 * on to it. Callers reach a camera through getCam, which lists the system's cameras only when the
 * name is not yet known. A mode set before that is parked in waitingModes_ and applied by getCam
 * when it creates the camera, whereas key frame interval and quality call getCam themselves and so
 * can trigger the search.
 */
#include "media/device/CamModel.h"

#include "app/config/ClientConfig.h"
#include "app/log/Logger.h"

#include <algorithm>

namespace velquo {
namespace {

using Description = Camera::Description;

// Only text that is a whole number within the list gives a camera. With two cameras "1" gives the
// second, while "2", "-1" and "front" give null. The pointer leads into the caller's list and is
// valid only as long as that list is.
const Description* cameraAt(const CamModel::CameraList& cameras, const QString& place) {
    bool isNumber = false;
    const std::size_t index = place.toUInt(&isNumber);
    return isNumber && index < cameras.size() ? &cameras[index] : nullptr;
}

const Description* defaultCamera(const CamModel::CameraList& cameras) {
    const auto first = std::ranges::find_if(
        cameras, [](const Description& camera) { return camera.name != ClientConfig::velquoCameraName; });
    if (first == cameras.end())
        return nullptr;
    // Only a camera that faces back leads on to the fallback below; one in another position is
    // taken as it is.
    if (first->position != Camera::Position::BACK)
        return &*first;

    QStringList names;
    std::ranges::transform(cameras, std::back_inserter(names), &Description::name);
    Logger::log_v(concat("position:", first->position, " name:", first->name, " names:", names.join(',')));
    const Description* second = cameraAt(cameras, "1");
    if (second)
        Logger::log_v(concat("cam now position:", second->position, " name:", second->name));
    return second;
}

} // namespace

std::shared_ptr<Camera> CamModel::getCam(const QString& name) {
    // Later calls share the same camera and do not ask the system again. A failed search is not
    // remembered, so the next call looks afresh.
    if (const auto known = cams_.find(name); known != cams_.end())
        return known->second;
    const CameraList cameras = listCameras_();
    const Description* found = name.isEmpty() ? defaultCamera(cameras) : cameraAt(cameras, name);
    if (!found)
        return nullptr;
    const auto camera = cams_[name] = make<Camera>(*found);
    // Taking the mode out of the map makes it apply once; from here on setMode finds the camera in
    // cams_ and reaches it directly. Of several modes set while waiting, such as 640x480 and then
    // 320x240, only the last is left to apply.
    if (const auto waiting = waitingModes_.extract(name))
        applyMode(*camera, waiting.mapped());
    return camera;
}

void CamModel::setKeyFrameInterval(int kfi, const QString& name) {
    if (const auto camera = getCam(name)) {
        camera->setKeyFrameInterval(kfi);
        Logger::log_v(concat("KeyFrameInterval:", camera->settings().keyFrameInterval));
    }
}

int CamModel::getKeyFrameInterval(const QString& name) const {
    // Looks in the map instead of calling getCam, so that merely reading the value never starts a
    // search for cameras.
    const auto known = cams_.find(name);
    return known == cams_.end() ? -1 : known->second->settings().keyFrameInterval;
}

void CamModel::setMode(int width, int height, double fps, Camera::Favour favour, const QString& name) {
    Logger::log_v(concat("CamModel setMode w=", width, " h=", height, " fps=", fps,
                         " favorArea=", favour == Camera::Favour::SIZE));
    const Mode mode{{width, height}, fps, favour};
    // Every classmate who comes in sets the mode, and the first look for cameras wakes the whole media system.
    if (const auto known = cams_.find(name); known != cams_.end())
        applyMode(*known->second, mode);
    else
        waitingModes_[name] = mode;
}

void CamModel::applyMode(Camera& camera, const Mode& mode) {
    camera.setMode(mode.size, mode.fps, mode.favour);
    // Read back after the change, so the log shows the size and rate the camera reports, not those
    // requested.
    const CameraSettings& now = camera.settings();
    Logger::log_v(concat("nowMode:", now.size.width(), "*", now.size.height(), " fps:", now.fps,
                         " favorArea:", mode.favour == Camera::Favour::SIZE));
}

void CamModel::setQuality(int qua, const QString& name) {
    if (const auto camera = getCam(name)) {
        camera->setQuality(0, qua);
        Logger::log_v(concat("setQuality:", camera->settings().quality));
    }
}

} // namespace velquo
