/*
 * Puts a sink in front of the current log sink that keeps a copy of each line and passes it on,
 * and puts the former sink back on destruction, so nested captures must end in the reverse order
 * of their creation.
 */
#pragma once

#include "platform/base/Log.h"

#include <QStringList>

#include <mutex>

namespace velquo::test {

/// Records the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = setLogSink([this](const QString& line) {
            const std::scoped_lock lock(mutex_);
            lines_.append(line);
            if (previous_)
                previous_(line);
        });
    }
    ~LogCapture() { setLogSink(previous_); }

    // Returns a copy taken under the lock, so the caller can walk through it while other threads
    // go on logging.
    [[nodiscard]] QStringList lines() const {
        const std::scoped_lock lock(mutex_);
        return lines_;
    }
    [[nodiscard]] bool contains(const QString& text) const { return !lines().filter(text).isEmpty(); }

private:
    mutable std::mutex mutex_;
    QStringList lines_;
    LogSink previous_;
};

} // namespace velquo::test
