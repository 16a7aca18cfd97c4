#pragma once

#include "platform/media/threads/Broadcast.h"
#include "platform/media/threads/Worker.h"

#include <QString>

namespace velquo {

/// What a running device shares between its thread and its users.
template <typename Settings, typename Captured>
struct CaptureChannel {
    Locked<Settings> settings;
    Broadcast<Captured> captured;

    /// The listener hears why the device stopped working, also when that was before it came.
    Subscription onFailure(const Broadcast<QString>::Listener& listener) {
        const auto reason = failure_.lock();
        if (!reason->isEmpty())
            listener(*reason);
        return failures_.subscribe(listener);
    }

    void fail(const QString& why) {
        const auto reason = failure_.lock();
        *reason = why;
        failures_.send(why);
    }

private:
    Locked<QString> failure_;
    Broadcast<QString> failures_;
};

} // namespace velquo
