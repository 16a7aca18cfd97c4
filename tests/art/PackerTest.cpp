/*
 * Runs the art packer as a separate program on small sheets and checks what it writes. Each test
 * hands its elements to pack, which returns the text of the error stream, and an empty text means
 * success. The results are then decoded from the fixture's folder as movies or images, and checked
 * by size, pixel and position. Pixels are taken at the edges of shapes, where a wrong scale would
 * show.
 */
#include "platform/movie/Movie.h"
#include "platform/movie/MovieClip.h"
#include "rehearsal/Files.h"
#include "support/StageTest.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace velquo::test {
namespace {

/// Runs the packer on one sheet, with the project's shared definitions.
class PackerTest : public StageTest {
protected:
    /// Gives what the packer complains of.
    QString pack(const QByteArray& elements) {
        const QString sheet = folder_.filePath("sheet.xml");
        rehearsal::writeFile(sheet, "<art>\n" + elements + "</art>");

        QProcess packer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A leak report would go to the error stream and change the exit code, and both are read
        // here as a complaint about the sheet.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        packer.setProcessEnvironment(environment);
        // The cache lies in the fixture's folder, so it lasts from one pack to the next within a
        // test but is not shared between tests.
        packer.start(VELQUO_BUILD_DIR "/art-packer", {"--shared", VELQUO_SOURCE_DIR "/art/shared", "--out",
                                                      folder_.path(), "--cache", folder_.filePath("cache"), sheet});
        EXPECT_TRUE(packer.waitForFinished(120'000));
        const QString complaint = packer.readAllStandardError();
        // The packer must complain exactly when it fails: a silent failure and a warning with exit
        // code 0 are both errors.
        EXPECT_EQ(packer.exitCode() == 0, complaint.isEmpty());
        return complaint;
    }

    QByteArray output(const QString& path) const { return rehearsal::readFile(folder_.filePath(path)); }

    std::shared_ptr<Movie> skins(int sizeClass) const {
        return Movie::decode(output(QString("assets/ui/size%1.swf").arg(sizeClass)));
    }

private:
    // Deletes the folder and everything packed into it when the fixture goes.
    QTemporaryDir folder_;
};

TEST_F(PackerTest, OneDrawingServesBothSizeClassesAndAChangeReplacesTheCachedPicture) {
    // The index counts from 0, so skin_a gets w = 10 and skin_b w = 11. The picture is 2 * w wide
    // and only its left half is filled. For skin_b that is 22 by 4, doubled to 44 by 8 in size
    // class 2, with column 21 the last filled and 22 transparent. The colour $sky comes from the
    // shared definitions.
    const QByteArray sheet = R"(
        <template id="half" w="10">
          <picture name="$name" size="${2*w} 4"><rect width="$w" height="4" fill="$fill"/></picture>
        </template>
        <each of="id colour" in="a $sky  b #00FF00"><half name="skin_$id" fill="$colour" w="${10+index}"/></each>)";
    ASSERT_EQ(pack(sheet), "");
    EXPECT_EQ(skins(1)->picture("skin_a").size(), QSize(20, 4));
    EXPECT_EQ(skins(1)->picture("skin_a").pixel(9, 0), 0xFF2ABBE4);
    EXPECT_EQ(skins(2)->picture("skin_b").size(), QSize(44, 8));
    EXPECT_EQ(skins(2)->picture("skin_b").pixel(21, 7), 0xFF00FF00);
    EXPECT_EQ(skins(2)->picture("skin_b").pixel(22, 7), 0u);

    // Name and size stay the same and only the colour changes, so a cache that went by name would
    // return the old green picture.
    ASSERT_EQ(pack(QByteArray(sheet).replace("#00FF00", "#0000FF")), "");
    EXPECT_EQ(skins(2)->picture("skin_b").pixel(0, 0), 0xFF0000FF);
}

TEST_F(PackerTest, AClipDoublesInSizeClass2UnlessItsViewDoublesIt) {
    // Each row gives a name and who does the scaling: "own" is doubled by the packer, "plain" is
    // left at its drawn size for its view to enlarge.
    ASSERT_EQ(pack(R"(
        <each of="name by" in="own package  plain view">
          <clip name="$name" size="50 10" frames="5" stop="end" scaled-by="$by">
            <layer name="dot" keys="1: x=0; end: x=40"><rect width="10" height="10" fill="red"/></layer>
          </clip>
        </each>)"),
              "");
    for (const auto& [name, scale] : {std::pair{"own", 2}, {"plain", 1}}) {
        stage->removeChildren();
        const auto clip = stage->addChild(skins(2)->createClip(name));
        // Long enough for the five frames to run to the end, where the clip stops with the dot at
        // x = 40.
        advance(1s);
        EXPECT_EQ(clip->width(), 50 * scale);
        EXPECT_EQ(clip->getChildByName("dot")->bounds(), QRectF(40 * scale, 0, 10 * scale, 10 * scale));
        // The middle of the dot in its last place, 40 + 5.
        EXPECT_EQ(pixel(QPointF(45, 5) * scale), 0xFF0000u);
    }
}

TEST_F(PackerTest, WritesMoviesWithScenesAndPlainImagesWithGlyphs) {
    ASSERT_EQ(pack(R"(
        <movie path="doc/lesson.swf" size="20 20">
          <scene name="cover" frames="2"><rect width="20" height="20" fill="red"/></scene>
          <scene name="pages" frames="9" labels="one=1 two=5"><rect width="20" height="20" fill="blue"/></scene>
        </movie>
        <image path="glyphs.png" size="48 24" scale="2">
          <icon name="square" at="12 12" fill="#0000FF"/><emoji at="36 12">🔴</emoji>
        </image>)"),
              "");
    const auto clip = stage->addChild(Movie::decode(output("doc/lesson.swf"))->createRoot());
    EXPECT_EQ(clip->scenes().at(1).labels.at(1).frame, 5);
    // Leads to the second scene, whose blue tells it from the red cover.
    clip->gotoAndStop(1, 1);
    EXPECT_EQ(pixel({10, 10}), 0x0000FFu);

    const QImage glyphs = QImage::fromData(output("glyphs.png"));
    // The scale of 2 puts the icon's centre, 12 12, at pixel 24 24 and the emoji's, 36 12, at 72
    // 24.
    EXPECT_EQ(glyphs.pixel(24, 24), 0xFF0000FF);
    // The exact shade depends on the emoji font, so only a clear lead of red over blue is asked
    // for.
    EXPECT_GT(qRed(glyphs.pixel(72, 24)), 2 * qBlue(glyphs.pixel(72, 24)));
}

TEST_F(PackerTest, NamesTheLineOfAFault) {
    // Each sheet has one fault: an unknown colour, an unknown icon, an unknown element, a name
    // used twice, a key frame past the end, and a broken sum.
    const std::pair<const char*, const char*> faults[] = {
        {R"(<picture name="a" size="8 8"><rect fill="$mauve"/></picture>)", "\"mauve\" has no value"},
        {R"(<picture name="a" size="8 8"><icon name="no_such_icon"/></picture>)", "no \"no_such_icon\""},
        {R"(<picture name="a" size="8 8"><clipPath/></picture>)", "neither a shape nor a template"},
        {R"(<picture name="a" size="8 8"/><clip name="a" size="8 8"/>)", "already drawn"},
        {R"(<clip name="a" size="8 8" frames="3"><layer keys="4: x=1"/></clip>)", "not within 1..3"},
        {R"(<picture name="a" size="${8/} 8"/>)", "cannot work out"},
    };
    for (const auto& [sheet, message] : faults)
        EXPECT_THAT(pack(sheet).toStdString(),
                    testing::AllOf(testing::HasSubstr("sheet.xml:2: "), testing::HasSubstr(message)));
}

} // namespace
} // namespace velquo::test
