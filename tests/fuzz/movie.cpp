// Opens any bytes as an animated document, and pages through whatever is accepted.

#include "platform/movie/Movie.h"

#include "file/container/KidsAnmContainer.h"
#include "platform/base/Log.h"
#include "platform/display/Stage.h"
#include "platform/events/EventLoop.h"
#include "platform/movie/MovieClip.h"
#include "support/TestApplication.h"
#include "support/Waiting.h"

#include <cstdlib>

using namespace velquo;

namespace {

struct Screen {
    Screen() {
        setLogSink([](const QString&) {});
        // An exception that the event loop would only report has to end the process, or the fuzzer
        // would not notice it.
        setExceptionReporter([](const QString&) { std::abort(); });
        Clock::freeze();
    }

    test::TestApplication application;
    std::shared_ptr<Stage> stage = make<Stage>(QSize{64, 48});
};

void pageThrough(Stage& stage, const Movie& movie) {
    // Keeps long documents from slowing the run: with 100 pages only -1 to 4 are tried.
    constexpr int MOST_PAGES = 4;
    const auto container = stage.addChild(make<kidsAnmContainer>(movie.createRoot(), 1));
    // Starts at -1 to ask for a page before the first one as well.
    for (int page = -1; page <= std::min(container->totalPageNum(), MOST_PAGES); ++page) {
        container->sync(page);
        Clock::advance(100ms);
        test::settle();
    }
    container->dispose();
    // The stage is shared by all inputs, so each must leave it empty.
    stage.removeChildren();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Screen screen;
    try {
        const auto movie = Movie::decode({reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)});
        pageThrough(*screen.stage, *movie);
    } catch (const MovieFormatError&) {
        // Refusing is fine.
    }
    return 0;
}
