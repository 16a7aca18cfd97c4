#include "app/device/HardWareDevice.h"

#include <QStringList>

namespace velquo {

void HardWareDevice::getDeviceInfo(const QString& systemDescription) {
    const QStringList words = systemDescription.split(' ').mid(0, 2);
    const QStringList desktopWindows{"Windows7", "Windows8", "Windows10"};
    if (desktopWindows.contains(words.join("")) || words.join(' ') == "Mac OS")
        operating_system = SYS_TEST;
    else
        operating_system = words.join(' ') == "iPhone OS" ? SYS_IOS : SYS_ANDROID;
}

} // namespace velquo
