#pragma once

#include "platform/net/ByteBuffer.h"
#include "service/constants/ProtocolConstants.h"

#include <QString>

#include <vector>

namespace velquo {

struct PackCmdInVO;

/// The ten bytes at the start of every frame.
struct FrameHeader {
    static constexpr qsizetype SIZE = 10;

    [[nodiscard]] static FrameHeader read(ByteBuffer& in);
    void write(ByteBuffer& out) const;

    /// The size of the body that follows.
    int len = 0;
    int magic = 0;
    PackProtocolType protocolType{};
    PackModuleType appModule{};
    int commandType = 0;
};

/// The base record at the start of a body. A command has no code and no text; a response has no room and no forwarding.
struct ByteBaseCommandData {
    [[nodiscard]] static ByteBaseCommandData readCommand(ByteBuffer& in);
    [[nodiscard]] static ByteBaseCommandData readResponse(ByteBuffer& in);

    int userId = 0;
    int roomId = 0;
    /// Milliseconds since 1970.
    double sendTime = 0;
    PackCommandForwardType forwardType = PackCommandForwardType::FORWARD_CALL;
    std::vector<int> forwardUserList;
    /// Negative for an error.
    int code = 0;
    QString text;
};

/// One frame received.
struct ByteUnPackData : FrameHeader {
    /// Reads the base record that the frame's kind calls for and leaves `packData` at the payload.
    void parseBase();

    ByteBuffer packData;
    ByteBaseCommandData baseCommandData;
};

namespace ParseUtils {

/// A whole frame: the header, the record's command base record stamped with the wall clock, and the payload.
[[nodiscard]] QByteArray encode(const PackCmdInVO& record, const ByteBuffer& payload);

} // namespace ParseUtils

} // namespace velquo
