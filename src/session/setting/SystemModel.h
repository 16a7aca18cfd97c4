#pragma once

#include "app/device/HardWareDevice.h"
#include "session/setting/ISystemModel.h"

#include <QString>

#include <bitset>

namespace velquo {

/// The flags of the way into the classroom and, for the whole process, the facts of the device.
class SystemModel final : public ISystemModel {
public:
    /// By how much the whiteboard's coordinates are scaled over a presentation on a retina screen.
    static constexpr int scal = 2;
    /// `StreamConst::NC_PP_NUM` gives playing and publishing a connection each; anything else lets them share one.
    static inline int ncnum = 0;

    [[nodiscard]] static bool IS_IOS() { return HardWareDevice::isIos(); }
    [[nodiscard]] static bool IS_RETINA();

    static inline const QString UNKNOWN = "unknown";
    static inline HardWareDevice::OperatingSystem operating_system = HardWareDevice::SYS_ANDROID;
    /// The family of an iOS device, such as "iPad3", or `UNKNOWN`.
    static inline QString device = UNKNOWN;
    /// The first words of the system's description: its name in two, and on iOS its version.
    static inline QString info1, info2, info3;

    /// Reads a description such as "iPhone OS 9.3 iPad4,1" into the fields above.
    static void getDeviceInfo(const QString& systemDescription);

    bool loginSuccessed() const override { return loginSuccessed_; }
    void setLoginSuccessed(bool value) override { loginSuccessed_ = value; }
    bool audioNcSuccessed() const override { return audioNcSuccessed_; }
    void setAudioNcSuccessed(bool value) override { audioNcSuccessed_ = value; }
    bool videoNcSuccessed() const override { return videoNcSuccessed_; }
    void setVideoNcSuccessed(bool value) override { videoNcSuccessed_ = value; }
    bool audioPushSuccessed() const override { return audioPushSuccessed_; }
    void setAudioPushSuccessed(bool value) override { audioPushSuccessed_ = value; }
    bool videoPushSuccessed() const override { return videoPushSuccessed_; }
    void setVideoPushSuccessed(bool value) override { videoPushSuccessed_ = value; }
    bool sessionClosed() const override { return sessionClosed_; }
    void setSessionClosed(bool value) override { sessionClosed_ = value; }
    bool isFirstWarningOf(MissingDevice device) override;
    int setting() const override { return setting_; }
    void setSetting(int word) override { setting_ = word; }
    void reset() override { *this = {}; }

private:
    static std::size_t bitOf(MissingDevice device) { return static_cast<std::size_t>(device); }

    bool loginSuccessed_ = false;
    bool audioNcSuccessed_ = false;
    bool videoNcSuccessed_ = false;
    bool audioPushSuccessed_ = false;
    bool videoPushSuccessed_ = false;
    bool sessionClosed_ = false;
    std::bitset<2> warnedOf_;
    int setting_ = 0;
};

} // namespace velquo
