/*
 * Splits a system description into process-wide device facts, and remembers per model object which
 * missing devices were already reported.
 */
#include "session/setting/SystemModel.h"

#include "platform/device/Settings.h"

#include <QStringList>

namespace velquo {
namespace {

// Matches by substring, so "iPad3,1" gives "iPad3", but "iPad4,1" falls through to "iPad". With
// "iPad" earlier in the list, "iPad3" would never be reached.
QString iosFamily(const QString& model) {
    // The narrower names come first.
    for (const char* family : {"iPhone3", "iPhone4", "iPhone", "iPad2", "iPad3", "iPad", "iPod4,1", "iPod"}) {
        if (model.contains(family))
            return family;
    }
    return SystemModel::UNKNOWN;
}

} // namespace

bool SystemModel::IS_RETINA() {
    return Settings::current().screen.width() == 2048;
}

void SystemModel::getDeviceInfo(const QString& systemDescription) {
    const QStringList words = systemDescription.split(u' ');
    operating_system = HardWareDevice::systemOf(systemDescription);
    const bool isIos = operating_system == HardWareDevice::SYS_IOS;
    // `value` yields an empty string for a missing word, so a short description is no error.
    // "iPhone OS 9.3 iPad4,1", once recognised as iOS, gives "iPhone", "OS", "9.3" and the family
    // "iPad".
    info1 = words.value(0);
    info2 = words.value(1);
    info3 = isIos ? words.value(2) : QString{};
    device = isIos ? iosFamily(words.value(3)) : UNKNOWN;
}

bool SystemModel::isFirstWarningOf(MissingDevice device) {
    // Must be read before the bit is set, or the first warning would be lost.
    const bool isFirst = !warnedOf_.test(bitOf(device));
    warnedOf_.set(bitOf(device));
    return isFirst;
}

} // namespace velquo
