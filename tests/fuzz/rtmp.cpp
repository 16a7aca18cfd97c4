// Feeds what a media server might send after its handshake, in uneven pieces, to the client's side of the dialogue.

#include "platform/media/rtmp/RtmpDialogue.h"

using namespace velquo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray stream(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    RtmpDialogue dialogue({});
    try {
        dialogue.receive(QByteArray(1 + 2 * 1536, 3));
        for (qsizetype start = 0, length = 1 + stream.size() % 7; start < stream.size(); start += length++)
            dialogue.receive(stream.mid(start, length));
    } catch (const RtmpError&) {
    }
    return 0;
}
