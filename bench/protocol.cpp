/*
 * Measures how fast a `ProtocolRig` turns one chunk of identical chat frames into
 * `PACK_CHAT_RECEIVE` events, for a small and a large chunk, and sets the two rates against bounds
 * in `figures`.
 */
#include "bench/support/Figures.h"
#include "events/packer/PackChatEvents.h"
#include "rehearsal/Message.h"
#include "support/ProtocolRig.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace velquo::bench {
namespace {

/// The rate must not fall with the number of frames in the chunk.
void decodeChatFramesInOneChunk(benchmark::State& state) {
    const auto line = rehearsal::Payload{}
                          .i32(7)
                          .i32(0)
                          .utf("小明")
                          .utf("<font size='14'>老师好，我有一个问题</font>")
                          .i32(0)
                          .utf("1700000000000");
    const QByteArray chunk = rehearsal::Message::command({5, 1}, line).frame().repeated(state.range(0));

    const test::ProtocolRig rig;
    std::int64_t linesHeard = 0;
    rig.bus().addEventListener(PackChatEvent::PACK_CHAT_RECEIVE, [&] { ++linesHeard; });
    for (auto _ : state) {
        // The count runs on over the iterations, so the goal is relative to it. It is taken before
        // `unpack`, since lines heard during that call would otherwise raise the goal and the loop
        // below would never end.
        const std::int64_t expected = linesHeard + state.range(0);
        rig.router().unpack(chunk);
        // A long chunk is routed over several turns.
        while (linesHeard < expected)
            QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(linesHeard);
}
BENCHMARK(decodeChatFramesInOneChunk)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

std::vector<Figure> figures(const Results& results) {
    // The key is the function's name and its `Arg`, so a change to either must be made here too.
    const double few = results.counter("decodeChatFramesInOneChunk/1000", "items_per_second");
    const double many = results.counter("decodeChatFramesInOneChunk/100000", "items_per_second");
    // Rates of 250,000 and 200,000 give a ratio of 1.25, which is just met.
    return {
        {"Decoding: a frame among 100,000, against one among 1,000", few / many, AT_MOST, 1.25, "×"},
        {"Decoding: chat frames a second", std::min(many, few), AT_LEAST, 200'000},
    };
}

} // namespace velquo::bench
