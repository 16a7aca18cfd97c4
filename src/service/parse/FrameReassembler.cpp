#include "service/parse/FrameReassembler.h"

#include <utility>

namespace velquo {

void FrameReassembler::append(const QByteArray& chunk) {
    if (isBroken_)
        return;
    if (consumed_ > 0)
        received_ = received_.sliced(std::exchange(consumed_, 0));
    received_.append(chunk);
}

void FrameReassembler::clear() {
    *this = {};
}

std::optional<ByteUnPackData> FrameReassembler::next() {
    const qsizetype bodyStart = consumed_ + FrameHeader::SIZE;
    if (bodyStart > received_.size())
        return std::nullopt;

    ByteBuffer headerBytes{QByteArray::fromRawData(received_.constData() + consumed_, FrameHeader::SIZE)};
    const FrameHeader header = FrameHeader::read(headerBytes);
    if (header.len < 0) {
        clear();
        isBroken_ = true;
        return std::nullopt;
    }
    if (header.len > received_.size() - bodyStart)
        return std::nullopt;

    consumed_ = bodyStart + header.len;
    return ByteUnPackData{header, ByteBuffer{received_.sliced(bodyStart, header.len)}, {}};
}

} // namespace velquo
