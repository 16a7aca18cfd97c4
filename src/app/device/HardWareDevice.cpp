/*
 * Recognises a desktop by its first two words, so "Windows 10 Pro" is matched as "Windows10"; a
 * description that fits no known system counts as Android.
 */
#include "app/device/HardWareDevice.h"

#include <QStringList>

namespace velquo {

HardWareDevice::OperatingSystem HardWareDevice::systemOf(const QString& description) {
    const QStringList words = description.split(' ').mid(0, 2);
    const QStringList desktopWindows{"Windows7", "Windows8", "Windows10"};
    if (desktopWindows.contains(words.join("")) || words.join(' ') == "Mac OS")
        return SYS_TEST;
    return words.join(' ') == "iPhone OS" ? SYS_IOS : SYS_ANDROID;
}

} // namespace velquo
