#pragma once

#include <QByteArray>

namespace velquo {

struct PackCmdInVO;

enum class StreamState {
    INTACT,
    BROKEN, ///< The frame boundaries are lost; only a new connection helps.
};

/// Turns outgoing records into frames, and the received byte stream into message events.
class IPacker {
public:
    virtual ~IPacker() = default;

    /// The record's frame; empty when it cannot be encoded.
    [[nodiscard]] virtual QByteArray pack(PackCmdInVO& record) = 0;
    /// Raises the events of every frame that the chunk completes, in order: now, or in the turns right after.
    virtual StreamState unpack(const QByteArray& chunk) = 0;
    /// Forgets what has been received, for a new connection.
    virtual void reset() = 0;
};

} // namespace velquo
