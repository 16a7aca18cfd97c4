#pragma once

#include "service/parse/packers/ModulePacker.h"
#include "session/meeting/IHeatBeatModel.h"

namespace velquo {

/// The login, and what the server says about the session as a whole.
class MeetingPacker : public ModulePacker {
protected:
    void writePayload(const PackCmdInVO& record, ByteBuffer& out) const override;
    void readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) override;
    [[nodiscard]] std::optional<int> fixedMagic() const override { return 0; }
    void logError(int code) const override;
};

/// A room's initial data, the room list and the group rooms.
class RoomPacker : public ModulePacker {
protected:
    void writePayload(const PackCmdInVO& record, ByteBuffer& out) const override;
    void readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) override;
    [[nodiscard]] std::optional<int> fixedMagic() const override { return PackCmdInVO::CLIENT_MAGIC; }
};

/// The drawing commands of the whiteboard and of document pages.
class PaintPacker : public ModulePacker {
protected:
    void writePayload(const PackCmdInVO& record, ByteBuffer& out) const override;
    void readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) override;
};

/// The shared files and the states of the open document and media file.
class FilePacker : public ModulePacker {
protected:
    void writePayload(const PackCmdInVO& record, ByteBuffer& out) const override;
    void readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) override;
    [[nodiscard]] std::optional<int> fixedMagic() const override { return PackCmdInVO::CLIENT_MAGIC; }
    void logError(int code) const override;
};

/// Chat lines. Every frame of the module is read as one, whatever its command.
class ChatPacker : public ModulePacker {
protected:
    void writePayload(const PackCmdInVO& record, ByteBuffer& out) const override;
    void readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) override;
};

/// Joining and leaving rooms, user lists, rights, speaking, cameras and hands.
class UserPacker : public ModulePacker {
protected:
    void writePayload(const PackCmdInVO& record, ByteBuffer& out) const override;
    void readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) override;
    [[nodiscard]] std::optional<int> fixedMagic() const override { return PackCmdInVO::CLIENT_MAGIC; }
};

/// The classroom tools and the class-wide switches.
class SystemPacker : public ModulePacker {
protected:
    void writePayload(const PackCmdInVO& record, ByteBuffer& out) const override;
    void readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) override;
};

/// The server's notices. The client sends nothing on this module.
class MessagePacker : public ModulePacker {
public:
    [[nodiscard]] QByteArray pack(const PackCmdInVO& record) override;

protected:
    void readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) override;
};

/// The heartbeat. Of a reply only the time of arrival counts.
class HeartPacker : public ModulePacker {
public:
    [[nodiscard]] QByteArray pack(const PackCmdInVO& record) override;
    void unpack(ByteUnPackData& frame) override;

protected:
    void writePayload(const PackCmdInVO& record, ByteBuffer& out) const override;

private:
    Inject<IHeatBeatModel> heartBeatModel{this};
};

} // namespace velquo
