#pragma once

#include "platform/base/Concat.h"

#include <QString>

namespace velquo {

/// The client's logging facade. Every line goes to a channel of the debug console, which hears nothing until `init`
/// starts it; `log`, `log_fc`, `error` and `error_w` also write to the debug output.
class Logger {
public:
    /// Starts the debug console, whose channels then show in the debug output. The pad's start-up leaves it off.
    static void init();
    static void stopConsole();

    static void log(const QString& logStr);
    static void log_fc(const QString& title, const QString& logStr);
    static void log_pm(const QString& logStr);
    static void log_b(const QString& logStr = {});
    static void log_v(const QString& logStr);
    static void log_ui(const QString& ui, const QString& logStr);
    static void warn(const QString& logStr, const QString& title = "warn");
    static void error(const QString& title, const QString& logStr = "Logger.error");
    static void error_w(const QString& logStr);

    /// What somebody else sent, as a line may quote it (`Quote`).
    [[nodiscard]] static QString quote(const QString& text);
};

} // namespace velquo
