#pragma once

namespace velquo {

/// Calls into the web page that hosts the client. Without such a page the calls are skipped.
struct ExternalInterfaceUtils {
    static void closeZT4PC();
    static void reLoad();
};

} // namespace velquo
