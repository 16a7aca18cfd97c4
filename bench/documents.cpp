#include "bench/support/Figures.h"
#include "bench/support/Measuring.h"
#include "file/events/FileEvents.h"
#include "file/model/IFileModel.h"
#include "file/view/DocumentContainerView.h"
#include "platform/base/Concat.h"
#include "platform/net/PictureDecoder.h"
#include "platform/net/UrlLoader.h"
#include "rehearsal/Files.h"
#include "support/ClientTest.h"
#include "support/Nginx.h"
#include "support/TricklingHost.h"

#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace velquo::bench {
namespace {

constexpr QSize PAGE_SIZE{2048, 1536};
constexpr int PAGE_COUNT = 30;
constexpr int FILE_ID = 12;

/// A page of text on a gradient, which compresses about as a real slide does.
QByteArray pageFile() {
    QImage page(PAGE_SIZE, QImage::Format_RGB32);
    QPainter painter(&page);
    QLinearGradient ground({0, 0}, page.rect().bottomRight());
    ground.setStops({{0, Qt::white}, {1, Qt::cyan}});
    painter.fillRect(page.rect(), ground);
    painter.setFont(QFont("WenQuanYi Micro Hei", 30));
    painter.drawText(page.rect(), Qt::TextWordWrap,
                     QString("八颗行星绕着太阳转 Eight planets circle the Sun. ").repeated(50));
    painter.end();
    return rehearsal::pictureFile(page, "jpg", 90);
}

/// The whole client with a document whose pages lie on a web server.
class PagedClient : public test::ClientTest {
public:
    /// Page 0 may lie on a host of its own, and the document then opens at page 1.
    explicit PagedClient(int sizeClass, const QString& firstPageAddress = {}) {
        const QByteArray page = pageFile();
        for (int number = 0; number < PAGE_COUNT; ++number)
            nginx_.serve(concat("/77/", number, ".jpg"), page);
        configure("fileUrl", nginx_.httpUrl("/"));
        launch({.sizeClass = sizeClass});
        find<DocumentContainerView>()->setVisible(true);

        document_->id = FILE_ID;
        document_->totalPageNum = PAGE_COUNT;
        if (firstPageAddress.isEmpty()) {
            document_->fileType = FileType::PDF;
            document_->pathUrl = "file.jpg";
        } else {
            document_->fileType = FileType::PICTURE_PACKAGE;
            document_->remoteUrl = CabinetConst::FROM_NIU_7;
            document_->pagePicUrls << firstPageAddress;
            for (int number = 1; number < PAGE_COUNT; ++number)
                document_->pagePicUrls << nginx_.httpUrl(concat("/77/", number, ".jpg"));
        }
        model<IFileModel>().initFiles({document_});
        bus().addEventListener(FileLoadEvent::LOAD_COMPLETE, [this](Event&) { loop_.quit(); });
        deadline_.setSingleShot(true);
        deadline_.callOnTimeout(&loop_, &QEventLoop::quit);
        showPage(FileEvent::OPEN, firstPageAddress.isEmpty() ? 0 : 1);
    }
    ~PagedClient() override { TearDown(); }

    /// From the order to the last pixel, or to the end of a wait of 10 s.
    Milliseconds showPage(EventType order, int page) {
        return timed([&] {
            document_->currentPage = page;
            QTimer::singleShot(0, [&] { raise(FileEvent{order, FILE_ID, document_}); });
            deadline_.start(10s);
            loop_.exec();
            deadline_.stop();
            stage->render();
        });
    }

    /// Gives the order, and waits for nothing.
    void orderPage(int page) {
        document_->currentPage = page;
        raise(FileEvent{FileEvent::SYNC, FILE_ID, document_});
    }

    /// What any client would have to spend on the page.
    Milliseconds fetchAndDecode(int page) {
        UrlLoader fetcher;
        PictureDecoder decoder;
        const auto decode = [&](const QByteArray& bytes) {
            decoder.decode(bytes, [this](const QImage&) { loop_.quit(); });
        };
        return timed([&] {
            fetcher.load(nginx_.httpUrl(concat("/77/", page, ".jpg")), {.completed = decode});
            loop_.exec();
        });
    }

    /// The longest time between two chances of the application thread to take input.
    Milliseconds longestStall{};

private:
    void TestBody() override {}

    Milliseconds timed(const std::function<void()>& action) {
        const Milliseconds start = now();
        Milliseconds lastPulse = start;
        const auto noteStall = [&] {
            const Milliseconds before = std::exchange(lastPulse, now());
            longestStall = std::max(longestStall, lastPulse - before);
        };
        QTimer pulse;
        pulse.setTimerType(Qt::PreciseTimer);
        pulse.callOnTimeout(noteStall);
        pulse.start(1ms);

        action();
        noteStall();
        return now() - start;
    }

    test::Nginx nginx_;
    QEventLoop loop_;
    QTimer deadline_;
    std::shared_ptr<DocumentVO> document_ = std::make_shared<DocumentVO>();
};

/// A new page should be on screen within its fetch and decode time plus 20 ms, and never stall the thread over 16 ms.
void turnPage(benchmark::State& state) {
    PagedClient client(static_cast<int>(state.range(0)));
    std::vector<double> bare, shown, stalls;
    int page = 0;
    for (auto _ : state) {
        // Taking turns to go first keeps warm caches from favouring either.
        if (++page % 2 == 0)
            bare.push_back(client.fetchAndDecode(page).count());
        client.longestStall = {};
        shown.push_back(client.showPage(FileEvent::SYNC, page).count());
        stalls.push_back(client.longestStall.count());
        if (page % 2 == 1)
            bare.push_back(client.fetchAndDecode(page).count());
        state.SetIterationTime(shown.back() / 1000);
    }
    if (client.pixel(client.stage->image().rect().center()) == 0xFFFFFF)
        state.SkipWithError("the page is not on the screen");
    state.counters["fetch_decode_ms"] = median(bare);
    state.counters["extra_ms"] = median(shown) - median(bare);
    state.counters["stall_ms"] = median(stalls);
    state.counters["worst_stall_ms"] = std::ranges::max(stalls);
}
BENCHMARK(turnPage)
    ->ArgName("size_class")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(PAGE_COUNT - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The page turned to next should be on screen at most 1 s after its order, whatever the page before it does: here it
/// comes from a host that sends a byte a second.
void turnPastATricklingPage(benchmark::State& state) {
    test::TricklingHost slowHost(pageFile());
    QTimer trickle;
    trickle.callOnTimeout([&] { slowHost.release(1); });
    trickle.start(1s);
    PagedClient client(1, slowHost.url());
    std::vector<double> shown;
    int page = 1;
    for (auto _ : state) {
        client.orderPage(0);
        shown.push_back(client.showPage(FileEvent::SYNC, ++page).count());
        state.SetIterationTime(shown.back() / 1000);
    }
    state.counters["worst_ms"] = std::ranges::max(shown);
}
BENCHMARK(turnPastATricklingPage)->Iterations(PAGE_COUNT - 2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

std::vector<Figure> figures(const Results& results) {
    const auto worse = [&](const char* counter) {
        return std::max(results.counter("turnPage/size_class:2", counter),
                        results.counter("turnPage/size_class:1", counter));
    };
    return {
        {"Page turn: beyond fetching and decoding", worse("extra_ms"), AT_MOST, 20, "ms"},
        {"Page turn: longest stall", worse("worst_stall_ms"), AT_MOST, 16, "ms"},
        {"Page turn past a trickling page: shown after", results.counter("turnPastATricklingPage", "worst_ms"), AT_MOST,
         1000, "ms"},
    };
}

} // namespace velquo::bench
