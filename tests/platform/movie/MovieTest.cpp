/*
 * Covers a movie from its bytes to the screen: the file format and its checks, the lookup and
 * unpacking of images, decoding in the background, and clips playing on a stage. Most tests take a
 * small movie from the support code, change its data, write it out and read it back, so that the
 * format is exercised along the way. Clips are stepped frame by frame through the stage. Scenes,
 * stop marks and labels all count frames from 1.
 */
#include "platform/movie/Movie.h"

#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieDecoder.h"
#include "platform/time/Frames.h"
#include "support/Movies.h"
#include "support/StageTest.h"
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <gmock/gmock.h>

namespace velquo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(MovieFormat, ReadsAndWritesTheDocumentedBytes) {
    // Integers take four bytes with the highest first, a text follows its length, and the extent
    // is held as floats: 42c80000 is 100 and 42480000 is 50.
    const QByteArray bytes = QByteArray::fromHex("56514d56 00000001 00000000 00000000 00000000"
                                                 "00000000 00000000 42c80000 42480000"
                                                 "00000001 00000001 41 00000009 00000001 00000002 676f 00000004"
                                                 "00000001 00000009 00000000");
    const MovieData movie = readMovie(bytes);

    EXPECT_EQ(movie.main.extent, QRectF(0, 0, 100, 50));
    ASSERT_EQ(movie.main.scenes.size(), 1u);
    EXPECT_EQ(movie.main.scenes[0].name, "A");
    EXPECT_EQ(movie.main.scenes[0].labels.at(0).name, "go");
    EXPECT_EQ(movie.main.scenes[0].labels.at(0).frame, 4);
    EXPECT_THAT(movie.main.stopFrames, ElementsAre(9));
    // Writing must give back the very same bytes, so a field added to the reader has to be added
    // to the writer as well.
    EXPECT_EQ(writeMovie(movie), bytes);
}

TEST(MovieFormat, RefusesAFileCutAnywhereAndOtherContent) {
    const QByteArray bytes = movieOfLabels().bytes();
    // Tries each length short of the whole, so every field gets cut once. The error must come from
    // the missing bytes, wherever they are.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(readMovie(bytes.first(size)), MovieFormatError) << size;
    EXPECT_THROW(readMovie(bytes + '\0'), MovieFormatError);
    EXPECT_THROW(readMovie(pictureFile({8, 8}, Qt::red)), MovieFormatError);
}

TEST(MovieFormat, RefusesWhatWouldMisleadThePlayer) {
    // Each entry breaks one rule and names a part of the message it must cause, which shows that
    // the intended check refused it and not another one. The frame count of INT_MAX would overflow
    // a sum over the scenes. Byte 16 of a PNG is the highest byte of its width, so setting it to 1
    // claims more than 16 million pixels across.
    const std::pair<const char*, void (*)(MovieData&)> faults[] = {
        {"lacks", [](MovieData& movie) { movie.main.layers[0].image = 4; }},
        {"lacks", [](MovieData& movie) { movie.pictures["skin"] = -1; }},
        {"without a scene", [](MovieData& movie) { movie.main.scenes.clear(); }},
        {"without a key", [](MovieData& movie) { movie.main.layers[0].keys.clear(); }},
        {"frame out of range", [](MovieData& movie) { movie.main.layers[0].keys.emplace_back(); }},
        {"frame out of range", [](MovieData& movie) { movie.main.scenes[1].labels[2].frame = 31; }},
        {"frame out of range", [](MovieData& movie) { movie.main.scenes[1].frameCount = INT_MAX; }},
        {"number out of range", [](MovieData& movie) { movie.main.layers[0].keys[0].pose.x = std::nan(""); }},
        {"no PNG", [](MovieData& movie) { movie.images[0] = "GIF89a"; }},
        {"too large", [](MovieData& movie) { movie.images[0][16] = 1; }},
    };
    for (const auto& [message, spoil] : faults) {
        // A fresh movie for each fault, so that none hides behind the one before.
        ColourMovie movie = movieOfLabels();
        spoil(movie.data);
        EXPECT_THAT([&] { readMovie(movie.bytes()); }, ThrowsMessage<MovieFormatError>(HasSubstr(message)));
    }
}

TEST(Movie, FindsPicturesAndClipsByNameAndToleratesADamagedImage) {
    MovieData data = movieOfScenes().data;
    data.pictures = {{"whole", 1}, {"damaged", 2}};
    // The PNG header ends at byte 33, so 40 bytes still tell the size but hold no complete pixel
    // data. The picture therefore keeps its 4 x 4 pixels and is transparent.
    data.images[2].truncate(40);
    data.clips["clip"] = data.main;
    const auto movie = Movie::decode(writeMovie(data));

    EXPECT_EQ(movie->picture("whole").pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(movie->picture("damaged").size(), QSize(4, 4));
    EXPECT_EQ(qAlpha(movie->picture("damaged").pixel(0, 0)), 0);
    // Pictures and clips have separate names: a lookup of the wrong kind finds nothing, here and
    // in createClip() below.
    EXPECT_TRUE(movie->picture("clip").isNull());
    EXPECT_EQ(movie->createClip("clip")->totalFrames(), 31);
    EXPECT_EQ(movie->createClip("whole"), nullptr);
}

TEST(Movie, UnpacksTheNamedPicturesAndClipsAheadInALaterTurn) {
    MovieData data = movieOfScenes().data;
    data.pictures = {{"cover", 0}, {"last", 3}};
    data.clips["pages"] = data.main;
    // Without its last layer the clip no longer needs image 3, which "last" names. That image must
    // stay packed.
    data.clips["pages"].layers.pop_back();
    const auto movie = Movie::decode(writeMovie(data));

    movie->unpackAhead({"cover", "pages", "unknown"});
    // The call itself only schedules the work, and the unknown name does not disturb it.
    EXPECT_FALSE(movie->isUnpacked("cover"));
    ASSERT_TRUE(waitUntil([&] { return movie->isUnpacked("cover") && movie->isUnpacked("pages"); }));
    EXPECT_FALSE(movie->isUnpacked("last"));
    EXPECT_EQ(movie->picture("cover").pixel(0, 0), 0xFF000000 | COVER_COLOUR);
    EXPECT_EQ(movie->image(2).pixel(0, 0), 0xFF000000 | PAGE_COLOURS[1]);
}

TEST(MovieDecoder, DecodesInALaterTurnAndUnpacksAllImagesOnlyWhenAsked) {
    const ColourMovie source = movieOfScenes();
    const auto decodedOf = [](const QByteArray& bytes, MovieImages images) {
        MovieDecoder decoder;
        // The optional tells "not reported yet" from a reported null, which is what undecodable
        // bytes give.
        std::optional<std::shared_ptr<Movie>> result;
        decoder.decode(bytes, images, [&](const std::shared_ptr<Movie>& movie) { result = movie; });
        EXPECT_FALSE(result);
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(nullptr);
    };

    const auto unpacked = decodedOf(source.bytes(), MovieImages::Unpacked);
    ASSERT_TRUE(unpacked);
    EXPECT_TRUE(unpacked->isUnpacked());
    const auto lazy = decodedOf(source.bytes(), MovieImages::WhenPainted);
    ASSERT_TRUE(lazy);
    EXPECT_FALSE(lazy->isUnpacked());
    EXPECT_EQ(lazy->image(1), unpacked->image(1));
    EXPECT_EQ(decodedOf(pictureFile({8, 8}, Qt::red), MovieImages::Unpacked), nullptr);

    MovieDecoder cancelled;
    cancelled.decode(source.bytes(), MovieImages::Unpacked, [](const auto&) { ADD_FAILURE(); });
    cancelled.cancel();
    // A cancelled result could still arrive late. Waiting for the workers and then handling the
    // pending events gives it the chance to do so while the test is watching.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

class MovieClipTest : public StageTest {
protected:
    std::shared_ptr<MovieClip> show(const ColourMovie& movie) {
        // The decoded movie is held only by a temporary here, so the clip itself has to keep alive
        // whatever it shows.
        return stage->addChild(Movie::decode(movie.bytes())->createRoot());
    }
    void playFrames(int count) { advance(count * FRAME_PERIOD); }
    Rgb shown() { return pixel({10, 10}); }
};

TEST_F(MovieClipTest, RunsThroughItsScenesHaltsAtStopMarksAndLoops) {
    ColourMovie movie = movieOfScenes();
    movie.data.main.stopFrames = {15};
    const auto clip = show(movie);
    EXPECT_EQ(shown(), COVER_COLOUR);

    playFrames(1);
    EXPECT_EQ(shown(), PAGE_COLOURS[0]);

    // Far more frames than needed: the clip must halt at frame 15 of the whole movie. Eleven
    // frames lie before scene 2, which makes it frame 4 there.
    playFrames(100);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentSceneIndex(), 2);
    EXPECT_EQ(clip->currentFrame(), 4);

    clip->play();
    // From frame 15, 16 steps lead to the last frame, 31, and the 17th wraps round to the cover.
    playFrames(17);
    EXPECT_EQ(shown(), COVER_COLOUR);
}

TEST_F(MovieClipTest, ReportsLabelsOnPlayingAndJumpingAndKeepsJumpsInRange) {
    const auto clip = show(movieOfLabels());
    std::vector<int> labelFrames;
    clip->onLabel = [&](const FrameLabel& label) { labelFrames.push_back(label.frame); };

    playFrames(12);
    clip->gotoAndStop(21);
    // Playing reported labels 1 and 11 as it passed them, the jump reported 21 on landing.
    EXPECT_THAT(labelFrames, ElementsAre(1, 11, 21));

    clip->gotoAndStop(99, 99);
    EXPECT_EQ(clip->currentFrame(), 30);
    clip->gotoAndStop(-5, -5);
    EXPECT_EQ(shown(), COVER_COLOUR);
}

TEST_F(MovieClipTest, InstancesAreIndependentAndAdvanceOnlyOnTheStage) {
    const auto movie = Movie::decode(movieOfScenes().bytes());
    const auto staged = stage->addChild(movie->createRoot());
    const auto loose = movie->createRoot();
    playFrames(5);
    // One step leaves the cover, the other four lead to frame 5 of the next scene, as
    // currentFrame() counts within the scene.
    EXPECT_EQ(staged->currentFrame(), 5);
    EXPECT_EQ(loose->currentSceneIndex(), 0);

    stage->removeChild(staged);
    playFrames(3);
    EXPECT_EQ(staged->currentFrame(), 5);
}

TEST_F(MovieClipTest, ACallbackMayDropTheClip) {
    const std::weak_ptr<MovieClip> clip = show(movieOfLabels());
    // The stage holds the last lasting reference, so this destroys the clip while it is still
    // reporting the label. The clip must not depend on its members outliving the callback.
    clip.lock()->onLabel = [this] { stage->removeChildren(); };
    playFrames(3);
    EXPECT_TRUE(clip.expired());
}

TEST_F(MovieClipTest, ANamedLayerMovesByItsKeysAndTakesTaps) {
    ColourMovie movie;
    movie.scene(0xFF0000, 11);
    MovieLayer& layer = movie.data.main.layers[0];
    layer.name = "button";
    layer.box = {-10, -10, 20, 20};
    // The position is interpolated between keys: at frame 3, two of ten steps are done, so x = 100
    // + 500 * 2 / 10 = 200.
    layer.keys = {{1, {.x = 100, .y = 50}}, {11, {.x = 600, .y = 50}}};
    const auto clip = show(movie);
    int taps = 0;
    clip->getChildByName("button")->addEventListener(PointerEvent::CLICK, [&](Event&) { ++taps; });

    clip->gotoAndStop(3);
    EXPECT_EQ(pixel({200, 50}), 0xFF0000u);
    // The place where the layer was at frame 1. Taps must follow what is shown now.
    tap(QPointF(100, 50));
    EXPECT_EQ(taps, 0);
    tap(QPointF(200, 50));
    EXPECT_EQ(taps, 1);

    clip->gotoAndStop(11);
    EXPECT_EQ(pixel({600, 50}), 0xFF0000u);
    EXPECT_EQ(clip->width(), 400) << "a layer outside the extent does not change the clip's size";
}

} // namespace
} // namespace velquo::test
