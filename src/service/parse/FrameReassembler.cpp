#include "service/parse/FrameReassembler.h"

namespace velquo {

void FrameReassembler::append(const QByteArray& chunk) {
    if (isBroken_)
        return;
    dropTaken();
    received_.append(chunk);
    findCompleteFrames();
}

void FrameReassembler::clear() {
    *this = {};
}

std::optional<ByteUnPackData> FrameReassembler::next() {
    if (!hasFrame())
        return std::nullopt;
    const FrameHeader header = headerAt(taken_);
    const qsizetype bodyStart = taken_ + FrameHeader::SIZE;
    taken_ = bodyStart + header.len;
    return ByteUnPackData{header, ByteBuffer{received_.sliced(bodyStart, header.len)}, {}};
}

void FrameReassembler::dropTaken() {
    // Only once as many bytes have been taken as still wait, so that copying what waits costs no more than what was
    // taken since the last copy, and a chunk of many frames stays linear however its frames are taken over turns.
    if (taken_ == 0 || taken_ < received_.size() - taken_)
        return;
    received_ = received_.sliced(taken_);
    complete_ -= taken_;
    taken_ = 0;
}

void FrameReassembler::findCompleteFrames() {
    while (complete_ + FrameHeader::SIZE <= received_.size()) {
        const int length = headerAt(complete_).len;
        if (length < 0) {
            received_.truncate(complete_);
            isBroken_ = true;
            return;
        }
        if (length > received_.size() - complete_ - FrameHeader::SIZE)
            return;
        complete_ += FrameHeader::SIZE + length;
    }
}

FrameHeader FrameReassembler::headerAt(qsizetype offset) const {
    ByteBuffer bytes{QByteArray::fromRawData(received_.constData() + offset, FrameHeader::SIZE)};
    return FrameHeader::read(bytes);
}

} // namespace velquo
