#pragma once

#include <QString>

namespace velquo {

/// The operating system that the client runs on.
struct HardWareDevice {
    /// The start-up turns SYS_TEST, a desktop, into SYS_ANDROID before anything else looks.
    enum OperatingSystem { SYS_IOS = 1, SYS_ANDROID = 2, SYS_TEST = 3 };

    static inline OperatingSystem operating_system = SYS_ANDROID;

    /// Sets operating_system from the first two words of the system's description of itself.
    static void getDeviceInfo(const QString& systemDescription);

    static bool isIos() { return operating_system == SYS_IOS; }
};

} // namespace velquo
