#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>

namespace velquo {

/// The peer does not speak RTMP, or broke its rules.
class RtmpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One whole message of a connection.
struct RtmpMessage {
    enum class Type : std::uint8_t {
        SET_CHUNK_SIZE = 1,
        ABORT = 2,
        ACKNOWLEDGEMENT = 3,
        USER_CONTROL = 4,
        WINDOW_SIZE = 5,
        PEER_BANDWIDTH = 6,
        COMMAND = 20,
    };

    Type type{};
    QByteArray body;
};

/// A message of the connection itself (not of a stream), cut into chunks of the default size.
QByteArray toChunks(const RtmpMessage& message);

/// Puts messages together from interleaved chunks. It obeys the peer's chunk-size and abort messages itself.
class RtmpChunkReader {
public:
    static constexpr std::uint32_t DEFAULT_CHUNK_SIZE = 128;

    void feed(const QByteArray& bytes) { pending_ += bytes; }

    /// The next whole message, or none until more bytes are fed. Throws RtmpError.
    std::optional<RtmpMessage> next();

private:
    /// What later chunks of a channel leave out of their headers.
    struct Header {
        RtmpMessage::Type type{};
        std::uint32_t length = 0;
        bool hasExtendedTime = false;
    };

    struct Channel {
        Header header;
        QByteArray body;
    };

    /// Consumes one chunk and returns its channel; null, with nothing consumed, when it is not all there.
    Channel* readChunk();
    void obey(const RtmpMessage& message);

    QByteArray pending_;
    std::map<std::uint32_t, Channel> channels_;
    std::uint32_t chunkSize_ = DEFAULT_CHUNK_SIZE;
};

} // namespace velquo
