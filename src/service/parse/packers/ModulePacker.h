#pragma once

#include "platform/wiring/Actor.h"
#include "service/parse/Frame.h"
#include "service/parse/records/PackCmdInVO.h"

#include <optional>

namespace velquo {

/// What the packers of all modules share: the framing, the base record and the error codes. They keep no state.
class ModulePacker : public Actor {
public:
    /// The record's frame. Throws when a text is too long or the record is not the one of its command.
    [[nodiscard]] virtual QByteArray pack(const PackCmdInVO& record);
    /// Raises the frame's event, if it has one. Throws `ByteBufferError` when the frame is too short.
    virtual void unpack(ByteUnPackData& frame);

protected:
    /// A command that the module does not know has an empty payload.
    virtual void writePayload(const PackCmdInVO& record, ByteBuffer& out) const;
    /// A command that the module does not know raises nothing.
    virtual void readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in);
    /// Some modules send every frame as a command with this mark, whatever the record says.
    [[nodiscard]] virtual std::optional<int> fixedMagic() const;
    virtual void logError(int code) const;

    template <typename Record>
    [[nodiscard]] static const Record& as(const PackCmdInVO& record) {
        return dynamic_cast<const Record&>(record);
    }
};

} // namespace velquo
