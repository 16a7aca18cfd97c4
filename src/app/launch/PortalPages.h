#pragma once

#include "app/ClientVersion.h"
#include "app/device/HardWareDevice.h"
#include "platform/device/Settings.h"

namespace velquo {

/// The addresses of the portal's web site.
struct PortalPages {
    static QString home() { return Settings::current().portalSite; }
    /// The page on which the user signs in and picks a class.
    static QString pad() {
        return home() + "/pad/home.do?v=" + CLIENT_VERSION + "&p=" + (HardWareDevice::isIos() ? "ipad" : "apad");
    }
    static QString evaluation(const QString& sessionId) {
        return home() + "/studentEvaluation.do?method=addStudentEvaluation&sessionId=" + sessionId;
    }
    static QString recordings() { return home() + "/recentSessionsNew.do#orderAnchor"; }
};

} // namespace velquo
