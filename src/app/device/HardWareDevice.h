#pragma once

#include <QString>

namespace velquo {

/// The operating system that the client runs on.
struct HardWareDevice {
    /// The start-up turns SYS_TEST, a desktop, into SYS_ANDROID before anything else looks.
    enum OperatingSystem { SYS_IOS = 1, SYS_ANDROID = 2, SYS_TEST = 3 };

    static inline OperatingSystem operating_system = SYS_ANDROID;

    /// Tells the system by the first two words of its description of itself.
    static OperatingSystem systemOf(const QString& description);
    static void getDeviceInfo(const QString& description) { operating_system = systemOf(description); }

    static bool isIos() { return operating_system == SYS_IOS; }
};

} // namespace velquo
