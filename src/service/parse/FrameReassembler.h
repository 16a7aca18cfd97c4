#pragma once

#include "service/parse/Frame.h"

#include <optional>

namespace velquo {

/// Cuts the received byte stream into frames. It holds only bytes that have arrived, whatever a header announces.
class FrameReassembler {
public:
    void append(const QByteArray& chunk);
    void clear();

    /// Takes out the next frame, if it is complete.
    [[nodiscard]] std::optional<ByteUnPackData> next();

    /// A header had a negative length, so that no later frame can be found. Holds until `clear`.
    [[nodiscard]] bool isBroken() const { return isBroken_; }

private:
    QByteArray received_;
    /// Frames are dropped from the front once per chunk, which keeps a chunk of many frames linear.
    qsizetype consumed_ = 0;
    bool isBroken_ = false;
};

} // namespace velquo
