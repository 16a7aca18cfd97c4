/*
 * Plays HLS playlists from a local nginx and checks both what the user gets, as picture, sound,
 * ticks and completion, and what it costs in requests, threads and memory. The test clip changes
 * colour and tone at the same moments, so either one tells the position and a drift between them
 * shows. The player's callbacks write into the fixture's fields, and the tests wait for those to
 * change. Where the player's patience is tested, Clock is frozen and advanced by hand while the
 * threads work on in real time.
 */
#include "platform/media/HlsPlayer.h"

#include "platform/media/threads/Worker.h"
#include "rehearsal/Playlists.h"
#include "support/Heap.h"
#include "support/MediaTools.h"
#include "support/Nginx.h"
#include "support/Waiting.h"

#include <QFile>

namespace velquo::test {
namespace {

/// Six seconds: red with 500 Hz, from 2.5 s green with 1,000 Hz, from 4.5 s blue with 1,500 Hz.
const QString SOUND = "-f lavfi -i \"aevalsrc='0.2*sin(2*PI*500*t*(1+gte(t,2.5)+gte(t,4.5)))'\" ";
// gte() gives 0 or 1, so the factor in the tone above is 1, 2 and then 3, while here it switches
// the boxes on, blue over green. What ffmpeg calls lime is the full green of Qt::green; its own
// green is darker.
const QString PICTURES = "-f lavfi -i \"color=red:160x90:30,drawbox=c=lime:t=fill:enable='gte(t,2.5)',"
                         "drawbox=c=blue:t=fill:enable='gte(t,4.5)'\" ";

constexpr std::size_t MEGABYTE = 1 << 20;

/// A master playlist of one variant.
QByteArray masterOf(const QString& variant) {
    return ("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=100000\n" + variant + "\n").toUtf8();
}

class HlsPlayerTest : public testing::Test {
protected:
    HlsPlayerTest() {
        player->onLoaded = [this](const MediaInfo& loaded) { info = loaded; };
        player->onPosition = [this](Seconds position) { ticks.push_back(position.count()); };
        player->onComplete = [this] { ++completions; };
        player->onError = [this] { ++errors; };
    }

    QString serve(const QString& inputs) {
        // The sources have no end of their own, so -t sets it. The output name is fixed, so tests
        // can reach the segments by names such as list0.ts, and another call replaces the clip.
        runFfmpeg(inputs + "-t 6" + rehearsal::HLS_OUTPUT, nginx.webFolder() + "/list.m3u8");
        return nginx.httpUrl("/list.m3u8");
    }

    struct RequestCount {
        qsizetype answered;
        MediaTime since;
    };

    RequestCount countRequests() const { return {nginx.requests().size(), MediaClock::now()}; }

    /// Whether the web server has had no more requests since the count than a burst of eight and then four a second.
    bool keptPace(const RequestCount& count) const {
        // Counts the requests before reading the clock, so a delay between the two can only widen
        // the limit.
        const qsizetype made = nginx.requests().size() - count.answered;
        // After 2 s this allows 8 + 8 + 1 = 17 requests. The extra one makes up for the interval
        // that the division cuts off.
        const auto allowed = 8 + static_cast<qsizetype>((MediaClock::now() - count.since) / 250ms) + 1;
        EXPECT_LE(made, allowed);
        return made <= allowed;
    }

    /// Lets the threads work for a while of real time.
    static void letWork(std::chrono::milliseconds time) {
        // The condition never holds, so the wait lasts its full time and its result says nothing.
        std::ignore = waitUntil([] { return false; }, time);
    }

    /// After the player has given up, its threads end and the server hears no more.
    void expectGivenUp() {
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(waitUntil([] { return Worker::runningCount() == 0; }));
        // Counted once no worker runs, so a request still under way is not taken for a new one.
        const qsizetype requests = nginx.requests().size();
        settle();
        EXPECT_EQ(nginx.requests().size(), requests);
    }

    bool comesToShow(QColor colour) {
        return waitUntil([&] { return shows(player->picture(), colour); });
    }

    Nginx nginx;
    MixerTap loudspeaker;
    std::shared_ptr<HlsPlayer> player = make<HlsPlayer>();
    std::optional<MediaInfo> info;
    std::vector<double> ticks;
    int completions = 0;
    int errors = 0;
};

TEST_F(HlsPlayerTest, PlaysPictureAndSoundInStepToALastTickAtTheDuration) {
    player->load(serve(PICTURES + SOUND));
    ASSERT_TRUE(waitUntil([&] { return info.has_value(); }));
    EXPECT_EQ(info->size, QSize(160, 90));
    EXPECT_NEAR(info->duration.count(), 6, 0.1);

    // Neither may come early; on a busy machine either may come late.
    for (const auto& [colour, hertz, time] : {std::tuple(Qt::green, 1000, 2.5), std::tuple(Qt::blue, 1500, 4.5)}) {
        // Ends at whichever comes first, so the position check catches an early picture as well as
        // an early tone. The second wait then wants both at once.
        ASSERT_TRUE(waitUntil([&] { return shows(player->picture(), colour) || loudspeaker.hears(hertz); }));
        EXPECT_GT(player->position().count(), time - 0.1);
        ASSERT_TRUE(waitUntil([&] { return shows(player->picture(), colour) && loudspeaker.hears(hertz); }));
    }
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    EXPECT_TRUE(std::ranges::is_sorted(ticks));
    // An exact comparison: the last tick has to be the duration itself, not a value close to it.
    EXPECT_EQ(ticks.back(), info->duration.count());
    EXPECT_EQ(errors, 0);
}

TEST_F(HlsPlayerTest, SeeksBetweenKeyFramesWhilePausedEvenBeforeLoadingAndAfterTheEnd) {
    player->load(serve(PICTURES + SOUND));
    player->pause();
    // The first seek is asked for right after load(), without waiting for the file. The targets
    // 2.6 and 2.4 lie on either side of the change at 2.5 s, so a seek that lands 0.2 s off shows
    // the wrong colour.
    for (const auto& [time, colour] :
         {std::pair(2.6, Qt::green), {2.4, Qt::red}, {4.0, Qt::green}, {0.0, Qt::red}, {4.6, Qt::blue}}) {
        ticks.clear();
        player->seek(Seconds(time));
        EXPECT_TRUE(comesToShow(colour)) << time;
        ASSERT_TRUE(waitUntil([&] { return ticks.size() > 1; }));
        // A paused player goes on ticking, but each tick has to repeat the target exactly.
        EXPECT_THAT(ticks, testing::Each(time));
    }
    // The last seek went to 4.6 s, where the tone is 1,500 Hz, and a paused player must not sound
    // it.
    EXPECT_TRUE(loudspeaker.misses(1500));

    // Beyond the six seconds, so the file completes although it is still paused. The seek back
    // must then make it playable again.
    player->seek(100s);
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    player->seek(2.6s);
    player->resume();
    EXPECT_TRUE(waitUntil([&] { return loudspeaker.hears(1000) && shows(player->picture(), Qt::green); }));
}

TEST_F(HlsPlayerTest, PlaysAFileWithoutPicturesAndFallsSilentWhenClosedFromItsOwnHandler) {
    player->load(serve(SOUND));
    player->seek(2.6s);
    ASSERT_TRUE(waitUntil([&] { return loudspeaker.hears(1000); }));
    EXPECT_TRUE(info->size.isEmpty());

    // The player is closed in the middle of its own callback. That must count neither as
    // completion nor as error, and the sum below is 0 only if both are.
    player->onPosition = [this] { player->close(); };
    EXPECT_TRUE(waitUntil([&] { return Worker::runningCount() == 0; }));
    EXPECT_EQ(completions + errors, 0);
}

TEST_F(HlsPlayerTest, TakesPictureAndSoundFromOneVariantOfAMasterPlaylist) {
    serve(PICTURES + SOUND);
    runFfmpeg(QString("-f lavfi -i color=white:64x36 -f lavfi -i sine=3000 -t 6") + rehearsal::HLS_OUTPUT,
              nginx.webFolder() + "/poor.m3u8");
    player->load(nginx.serve("/master.m3u8", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=900000\nlist.m3u8\n"
                                             "#EXT-X-STREAM-INF:BANDWIDTH=100000\npoor.m3u8\n"));
    player->seek(2.6s);
    ASSERT_TRUE(waitUntil([&] { return info && !player->picture().isNull(); }));
    EXPECT_EQ(player->videoSize(), info->size);
    // Either variant is a valid choice, but the tone has to match the size: 3,000 Hz with 64x36,
    // and at 2.6 s 1,000 Hz with 160x90.
    const bool isPoor = info->size == QSize(64, 36);
    EXPECT_TRUE(waitUntil([&] { return loudspeaker.hears(isPoor ? 3000 : 1000); }));
}

TEST_F(HlsPlayerTest, PlaysUpToAMissingSegmentAndThenFails) {
    const QString url = serve(PICTURES + SOUND);
    // The playlist still names this segment. Numbering starts at 0, so two segments remain before
    // the gap, and playing should reach their end near 4 s.
    ASSERT_TRUE(QFile::remove(nginx.webFolder() + "/list2.ts"));
    player->load(url);
    ASSERT_TRUE(waitUntil([&] { return errors == 1; }));
    EXPECT_NEAR(player->position().count(), 4, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(HlsPlayerTest, FailsOnWhatIsNoPlaylistOnTheWeb) {
    serve(PICTURES);
    const QString segment = nginx.webFolder() + "/list0.ts";
    const auto playlistOf = [](const QString& entry) {
        return ("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2,\n" + entry +
                "\n#EXT-X-ENDLIST\n")
            .toUtf8();
    };
    // The last two lead to a segment on the local disk, one directly and one through a playlist
    // from the web. That file exists and is playable, so the error has to come from refusing it,
    // not from failing to find it.
    for (const QString& url : {nginx.httpUrl("/missing.m3u8"), nginx.serve("/text.m3u8", "no playlist"),
                               "file://" + segment, nginx.serve("/local.m3u8", playlistOf("file://" + segment))}) {
        errors = 0;
        player->load(url);
        // Stops on success too, so a URL that loads by mistake fails at the next check without
        // using up the wait.
        EXPECT_TRUE(waitUntil([&] { return errors == 1 || info; })) << qPrintable(url);
        EXPECT_FALSE(info) << qPrintable(url);
    }
    // The same segment in the same form of playlist plays over HTTP, so neither of them caused the
    // failures above.
    player->load(nginx.serve("/web.m3u8", playlistOf(nginx.httpUrl("/list0.ts"))));
    EXPECT_TRUE(comesToShow(Qt::red));
}

TEST_F(HlsPlayerTest, GivesUpOnAPlaylistThatLeadsBackToItselfAfterAFewRequestsAndLittleMemory) {
    nginx.serve("/a.m3u8", masterOf("b.m3u8"));
    nginx.serve("/b.m3u8", masterOf("a.m3u8"));
    Clock::freeze();
    for (const QString& url : {nginx.serve("/self.m3u8", masterOf("self.m3u8")), nginx.httpUrl("/a.m3u8")}) {
        SCOPED_TRACE(url.toStdString());
        errors = 0;
        const std::size_t heap = heapInUse();
        const RequestCount requests = countRequests();
        player->load(url);
        letWork(2s);
        EXPECT_TRUE(keptPace(requests));
        EXPECT_LT(heapInUse(), heap + 50 * MEGABYTE);

        // Goes to one tick before the patience ends, when no error may have come yet. The one tick
        // more has to bring it.
        Clock::advance(HlsPlayer::PATIENCE - HlsPlayer::TICK_PERIOD);
        EXPECT_EQ(errors, 0);
        Clock::advance(HlsPlayer::TICK_PERIOD);
        expectGivenUp();
    }
}

TEST_F(HlsPlayerTest, KeepsAPausedOrFinishedFileHoweverLongItWaits) {
    Clock::freeze();
    player->load(serve(PICTURES + SOUND));
    player->pause();
    ASSERT_TRUE(comesToShow(Qt::red));
    // Twice the patience passes in each of the two states, as neither a pause nor the end may
    // count as a stall.
    Clock::advance(2 * HlsPlayer::PATIENCE);
    player->seek(100s);
    player->resume();
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    Clock::advance(2 * HlsPlayer::PATIENCE);
    settle();
    EXPECT_EQ(errors, 0);
}

// The time stamps begin again with each segment, so playing stalls at the end of the first. Small segments try the
// pace of the requests, large ones the bound of what is read ahead.
TEST_F(HlsPlayerTest, GivesUpOnAStalledFilmOfCountlessSegmentsWithinBoundsAndGivesItsMemoryBack) {
    serve(PICTURES + SOUND);
    // Random pictures hardly compress, so the encoder can use its 16 Mbit/s and two seconds come
    // to some 4 MB, far more than the plain colours of list0.ts.
    const QString noise = "-f lavfi -i nullsrc=640x360:30,geq=random(1)*255:128:128 -f lavfi -i sine -t 2 -b:v 16M "
                          "-maxrate 16M -bufsize 4M";
    runFfmpeg(noise + rehearsal::HLS_OUTPUT, nginx.webFolder() + "/noise.m3u8");
    Clock::freeze();
    for (const char* segment : {"list0.ts", "noise0.ts"}) {
        SCOPED_TRACE(segment);
        QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-PLAYLIST-TYPE:VOD\n";
        // The entries all name one file, so a film of 200,000 s needs a single segment on the
        // disk.
        for (int count = 0; count < 100'000; ++count)
            playlist += QByteArray("#EXTINF:2,\n") + segment + "\n";
        playlist += "#EXT-X-ENDLIST\n";
        errors = 0;
        const std::size_t heap = heapInUse();
        // Measured besides the heap because freed blocks can stay with the process: the heap in
        // use may fall while the resident memory does not.
        const std::size_t resident = residentOwnBytes();

        const RequestCount requests = countRequests();
        player->load(nginx.serve("/countless.m3u8", playlist));
        ASSERT_TRUE(waitUntil([&] { return player->position() > 1.5s; }));
        letWork(2s);
        EXPECT_TRUE(keptPace(requests));
        // With segments of some 4 MB this leaves room for about a dozen read ahead.
        EXPECT_LT(heapInUse(), heap + 50 * MEGABYTE);
        Clock::advance(HlsPlayer::PATIENCE);
        expectGivenUp();
        EXPECT_LT(heapInUse(), heap + MEGABYTE);
        // The long playlist's many small blocks alone would keep some 25 MB.
        if (HAS_SYSTEM_ALLOCATOR)
            EXPECT_LT(residentOwnBytes(), resident + 10 * MEGABYTE);
    }
}

} // namespace
} // namespace velquo::test
