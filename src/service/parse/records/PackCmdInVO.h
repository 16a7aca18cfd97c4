#pragma once

#include "service/constants/ProtocolConstants.h"

#include <QString>

#include <vector>

class QJsonObject;

namespace velquo {

/// The base of every outgoing record, and the whole record of a command without a payload.
///
/// A record is made with its module, its command and the forward type that the command usually has, so a sender
/// fills only the payload and the ids of the user and the room.
struct PackCmdInVO {
    /// The sender's mark on every frame but the login.
    static constexpr int CLIENT_MAGIC = 8;

    using enum PackCommandForwardType;

    PackCmdInVO() = default;
    template <WireCode CommandType>
    PackCmdInVO(PackModuleType module, CommandType command, PackCommandForwardType forward)
        : appModule(module), commandType(codeOf(command)), forwardType(forward) {}
    PackCmdInVO(const PackCmdInVO&) = default;
    PackCmdInVO& operator=(const PackCmdInVO&) = default;
    virtual ~PackCmdInVO() = default;

    /// The record as log lines show it.
    [[nodiscard]] virtual QJsonObject toJson() const;

    PackModuleType appModule{};
    int commandType = 0;
    PackCommandForwardType forwardType = FORWARD_CALL;
    /// Travels only with `FORWARD_SPECIFIC_USERS`.
    std::vector<int> forwardUserList;
    int userId = 0;
    int roomId = 0;
    int magic = CLIENT_MAGIC;
    PackProtocolType protocolType = PackProtocolType::COMMAND_PROTOCOL;
    /// The session id, set on encoding. No frame carries it.
    QString sessionKey;
};

/// The base of the record of one particular command.
template <PackModuleType Module, auto Command, PackCommandForwardType Forward>
struct PackCmdOf : PackCmdInVO {
    PackCmdOf() : PackCmdInVO(Module, Command, Forward) {}
};

} // namespace velquo
