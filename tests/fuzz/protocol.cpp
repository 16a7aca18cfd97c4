// Feeds a byte stream, in uneven chunks, through the reassembly into all the packers.

#include "platform/base/Log.h"
#include "platform/events/EventLoop.h"
#include "support/ProtocolRig.h"
#include "support/TestApplication.h"

#include <cstdlib>

using namespace velquo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::TestApplication application;
    static const test::ProtocolRig rig;
    setLogSink([](const QString&) {});
    setExceptionReporter([](const QString&) { std::abort(); });

    const QByteArray stream(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The rig lives on between calls, so the rest of an unfinished message would otherwise run
    // into this input.
    rig.router().reset();
    // 30 bytes give a first chunk of 1 + 30 % 13 = 5, then 10, and then the 15 that are left of
    // 20.
    for (qsizetype start = 0, chunkSize = 1 + stream.size() % 13; start < stream.size(); chunkSize *= 2) {
        rig.router().unpack(stream.mid(start, chunkSize));
        start += chunkSize;
    }
    return 0;
}
