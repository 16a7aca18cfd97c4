#pragma once

namespace velquo {

/// A device whose absence the user is warned of.
enum class MissingDevice { MICROPHONE, CAMERA };

/// How far the client has got on its way into the classroom.
class ISystemModel {
public:
    virtual ~ISystemModel() = default;

    /// Room entry has finished. Cleared before every join.
    [[nodiscard]] virtual bool loginSuccessed() const = 0;
    virtual void setLoginSuccessed(bool value) = 0;

    // The media connections that have reported success.
    [[nodiscard]] virtual bool audioNcSuccessed() const = 0;
    virtual void setAudioNcSuccessed(bool value) = 0;
    [[nodiscard]] virtual bool videoNcSuccessed() const = 0;
    virtual void setVideoNcSuccessed(bool value) = 0;

    // Their publishing halves, when there are four connections.
    [[nodiscard]] virtual bool audioPushSuccessed() const = 0;
    virtual void setAudioPushSuccessed(bool value) = 0;
    [[nodiscard]] virtual bool videoPushSuccessed() const = 0;
    virtual void setVideoPushSuccessed(bool value) = 0;

    /// The class has ended, in whatever way, or has not begun yet: nothing brings it back, neither a lost socket nor a
    /// lost media connection, and only a logout leads on.
    [[nodiscard]] virtual bool sessionClosed() const = 0;
    virtual void setSessionClosed(bool value) = 0;

    /// Whether the user is to be warned now that the device is missing: yes the first time in a class, and no from then
    /// on, so that a re-entry does not warn again.
    [[nodiscard]] virtual bool isFirstWarningOf(MissingDevice device) = 0;

    /// The word of the last setting sync; 0 until one arrives.
    [[nodiscard]] virtual int setting() const = 0;
    virtual void setSetting(int word) = 0;

    /// Back to the start of the way, for the next class.
    virtual void reset() = 0;
};

} // namespace velquo
