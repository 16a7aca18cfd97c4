/*
 * Cuts outgoing messages into chunks and puts incoming ones together again. next() calls
 * readChunk() until a channel's body is as long as its header says, then lets obey() act on the
 * message before handing it out. Each channel keeps its last header and partial body, so chunks of
 * different channels may interleave. Bytes stay in pending_ until a whole chunk can be read.
 */
#include "platform/media/rtmp/RtmpChunks.h"

#include "platform/media/rtmp/BigEndian.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velquo {
namespace {

constexpr std::uint32_t CONTROL_CHANNEL = 2;
constexpr std::uint32_t COMMAND_CHANNEL = 3;
constexpr std::uint32_t CONTINUATION = 0xC0;
constexpr std::uint32_t EXTENDED_TIME = 0xFFFFFF;

/// Reads on past the end of its bytes, and says so afterwards.
class Cursor {
public:
    explicit Cursor(QByteArrayView bytes) : bytes_(bytes) {}

    QByteArrayView take(qsizetype size) {
        position_ += size;
        return ranOut() ? QByteArrayView() : bytes_.sliced(position_ - size, size);
    }

    std::uint32_t number(int size) { return fromBigEndian(take(size)); }
    bool ranOut() const { return position_ > bytes_.size(); }
    qsizetype position() const { return position_; }

private:
    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

// Short ids 0 and 1 mean that one or two more bytes hold the id, the lower first: 1, then 0x02 and
// 0x01, gives 64 + 2 + 256 = 322.
std::uint32_t readChannelId(std::uint32_t shortId, Cursor& cursor) {
    constexpr std::uint32_t FIRST_LONG_ID = 64;
    if (shortId > 1)
        return shortId;
    const std::uint32_t low = cursor.number(1);
    return FIRST_LONG_ID + low + (shortId == 1 ? cursor.number(1) << 8 : 0);
}

} // namespace

QByteArray toChunks(const RtmpMessage& message) {
    const std::uint32_t channel = message.type == RtmpMessage::Type::COMMAND ? COMMAND_CHANNEL : CONTROL_CHANNEL;
    const QByteArray time = bigEndian(0, 3);
    const QByteArray streamId = bigEndian(0, 4);
    QByteArray bytes = bigEndian(channel, 1) + time + bigEndian(static_cast<std::uint32_t>(message.body.size()), 3) +
                       static_cast<char>(message.type) + streamId;
    // A body of 300 bytes goes out as 128, 128 and 44, with a one-byte header before the second
    // and third.
    for (qsizetype offset = 0; offset < message.body.size(); offset += RtmpChunkReader::DEFAULT_CHUNK_SIZE) {
        if (offset > 0)
            bytes += bigEndian(CONTINUATION | channel, 1);
        bytes += message.body.mid(offset, RtmpChunkReader::DEFAULT_CHUNK_SIZE);
    }
    return bytes;
}

std::optional<RtmpMessage> RtmpChunkReader::next() {
    while (Channel* channel = readChunk()) {
        if (channel->body.size() < channel->header.length)
            continue;
        RtmpMessage message{channel->header.type, std::exchange(channel->body, {})};
        // A new chunk size must hold from the very next chunk, which may already be pending.
        obey(message);
        return message;
    }
    return std::nullopt;
}

RtmpChunkReader::Channel* RtmpChunkReader::readChunk() {
    Cursor cursor(pending_);
    const std::uint32_t first = cursor.number(1);
    const std::uint32_t format = first >> 6;
    const std::uint32_t id = readChannelId(first & 0x3F, cursor);
    if (cursor.ranOut())
        return nullptr;

    // The higher the format, the more of the header is taken from the channel's previous chunk.
    Channel& channel = channels_[id];
    // Changes go to a copy, since an incomplete chunk is read again from its first byte once more
    // has arrived.
    Header header = channel.header;
    // Format 3 has no time field but keeps the flag, so the four extra bytes are skipped in its
    // chunks too.
    if (format <= 2)
        header.hasExtendedTime = cursor.number(3) == EXTENDED_TIME;
    if (format <= 1) {
        header.length = cursor.number(3);
        header.type = static_cast<RtmpMessage::Type>(cursor.number(1));
    }
    cursor.take((format == 0 ? 4 : 0) + (header.hasExtendedTime ? 4 : 0)); // Stream id and extended time.

    // Formats 0 and 1 bring a new length and start a message afresh; 2 and 3 add to what is
    // collected.
    const qsizetype collected = format <= 1 ? 0 : channel.body.size();
    const QByteArrayView payload = cursor.take(std::min<qsizetype>(chunkSize_, header.length - collected));
    if (cursor.ranOut())
        return nullptr;

    channel.header = header;
    channel.body.truncate(collected);
    channel.body.append(payload);
    pending_.remove(0, cursor.position());
    return &channel;
}

void RtmpChunkReader::obey(const RtmpMessage& message) {
    const std::uint32_t argument = fromBigEndian(message.body.left(4));
    if (message.type == RtmpMessage::Type::SET_CHUNK_SIZE) {
        // With chunks of no bytes a message would never fill up.
        if (argument == 0)
            throw RtmpError("The server set a chunk size of 0");
        chunkSize_ = argument;
    } else if (message.type == RtmpMessage::Type::ABORT && channels_.contains(argument)) {
        // The header stays, because later chunks may still rely on it.
        channels_[argument].body.clear();
    }
}

} // namespace velquo
