#pragma once

#include "service/parse/Frame.h"

#include <optional>

namespace velquo {

/// Cuts the received byte stream into frames as they are taken, so that the frames that wait are held as their bytes.
/// It holds only bytes that have arrived, whatever a header announces.
class FrameReassembler {
public:
    /// Adds what has arrived, and finds how far it completes frames or where the stream breaks.
    void append(const QByteArray& chunk);
    void clear();

    [[nodiscard]] bool hasFrame() const { return taken_ < complete_; }
    /// Takes out the next frame, if it is complete.
    [[nodiscard]] std::optional<ByteUnPackData> next();

    /// A header had a negative length, so that no frame after it can be found; the frames before it can still be
    /// taken. Holds until `clear`.
    [[nodiscard]] bool isBroken() const { return isBroken_; }

private:
    void dropTaken();
    void findCompleteFrames();
    /// The header at `offset`, whose bytes have all arrived.
    [[nodiscard]] FrameHeader headerAt(qsizetype offset) const;

    QByteArray received_;
    /// Where the frames not yet taken begin.
    qsizetype taken_ = 0;
    /// Where the complete frames end, and a frame still arriving begins.
    qsizetype complete_ = 0;
    bool isBroken_ = false;
};

} // namespace velquo
