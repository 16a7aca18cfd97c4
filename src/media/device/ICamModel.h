#pragma once

#include "platform/media/Camera.h"

namespace velquo {

/// Hands out cameras and sets them up. `name` is a place in the system's list, as text; without one the default
/// camera is meant. Without a camera the setters do nothing, except that a mode waits for the camera.
class ICamModel {
public:
    virtual ~ICamModel() = default;

    /// Null when there is none.
    virtual std::shared_ptr<Camera> getCam(const QString& name = {}) = 0;
    virtual void setKeyFrameInterval(int kfi, const QString& name = {}) = 0;
    /// -1 for a camera that has not been handed out.
    virtual int getKeyFrameInterval(const QString& name = {}) const = 0;
    virtual void setMode(int width, int height, double fps, Camera::Favour favour = Camera::Favour::SIZE,
                         const QString& name = {}) = 0;
    /// `qua` is 0 to 100.
    virtual void setQuality(int qua, const QString& name = {}) = 0;
};

} // namespace velquo
