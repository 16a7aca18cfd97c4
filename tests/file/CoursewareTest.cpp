/*
 * Turns a course manifest and a course material into what the client works with, and checks the
 * results. The manifest tests parse one XML text, then either load its resources through the model
 * or run its page actions on a box on the stage. The material test raises an event and reads back
 * both the request that follows and the temporary file left in the file model. Loading needs a
 * launched client and a web server, while the page actions need only a stage and a clock.
 */
#include "app/content/IResModel.h"
#include "file/cabinet/CabinetEvents.h"
#include "file/manifest/ActionExecuters.h"
#include "file/manifest/ParserFactory.h"
#include "file/model/IFileModel.h"
#include "platform/base/Xml.h"
#include "support/ClientTest.h"
#include "support/Nginx.h"

#include <QJsonDocument>

#include <gmock/gmock.h>

namespace velquo::test {
namespace {

using CoursewareTest = ClientTest;

// The page refers to "dog", which the resources do not declare, and gives "y" as a string beside a
// numeric "x", so the tests cover an unknown resource and both ways to write a number.
XmlElement manifest(const QString& base) {
    return XmlElement::parse(R"(
        <manifest xmlns="urn:courseware" version="1">
          <resources xml:base=")" +
                             base + R"(">
            <resource identifier="cat" restype="image"><file href="a.png"/></resource>
          </resources>
          <pages><page id="p1" title="Pets">
            <resourceref identifier="cat" action="LAYER" param='{"x": 30, "y": "40", "index": 0}'/>
            <resourceref identifier="cat" action="ALPHA" param='{"from": 0, "to": 0.5, "duration": 2}'/>
            <resourceref identifier="dog" action="FADE" param="broken"/>
          </page></pages>
        </manifest>)");
}

TEST_F(CoursewareTest, AManifestsResourcesAreLoadedUnderTheirIds) {
    const Nginx nginx;
    nginx.serve("/res/a.png", "meow");
    launch();
    IResModel& loader = model<IResModel>();
    loader.initTVPSRes(manifest(nginx.httpUrl("/res/")));

    // Loading is asynchronous, and the ASSERT ends the test before an empty optional could be
    // dereferenced below.
    ASSERT_TRUE(waitUntil([&] { return loader.getRes("cat").has_value(); }));
    EXPECT_EQ(*loader.getRes("cat"), "meow");
    EXPECT_EQ(loader.getResType("cat"), "image");
    EXPECT_EQ(loader.getResType("dog"), std::nullopt);
    EXPECT_EQ(ParserFactory().getResourceParser(2), nullptr);
}

class ManifestActionTest : public StageTest {};

TEST_F(ManifestActionTest, APagesActionsPlaceAndFadeAResource) {
    // Nothing is fetched here, so the base address may be empty.
    const PageVO page = ParserFactory().getPageParser(1)->paraserPages(manifest("")).at(0);
    const ActionExecuterFactory executers;
    EXPECT_EQ(page.title, "Pets");
    EXPECT_EQ(executers.getActionExecuter(page.resources.at("dog").at(0).action), nullptr);

    // With another box added first, the cat would land above it; index 0 shows that the LAYER
    // action moved it down.
    stage->addChild(makeBox({0, 0, 5, 5}));
    const auto cat = makeBox({0, 0, 5, 5});
    for (const ActionVO& action : page.resources.at("cat"))
        executers.getActionExecuter(action.action)->execute(action, cat, *stage);
    EXPECT_EQ(stage->getChildIndex(cat), 0);
    EXPECT_EQ(cat->position(), QPointF(30, 40));
    EXPECT_EQ(cat->alpha(), 0);
    // Three seconds outlast the fade's duration of 2, so alpha has gone from 0 to its end value of
    // 0.5 and stays there.
    advance(3s);
    EXPECT_EQ(cat->alpha(), 0.5);
}

TEST_F(CoursewareTest, ACourseMaterialBecomesATemporaryFileAndARequest) {
    launch();
    const auto& requests = record<HttpCourseAdd2FileEvent>(HttpCourseAdd2FileEvent::ADD_FILE);
    // An empty result means that no request has been recorded yet. Requests pile up over the test,
    // so the material that must cause none has to come first; later it would return the previous
    // request.
    const auto add = [&](const QByteArray& fields) {
        CourseMaterialVO material;
        material.decodeJson(QJsonDocument::fromJson(R"({"learningMaterialId": "40", "learningMaterialName": "a b",
            "contentTypeName": "Audio", "streamUrlPre": "rtmp://s/", "urlPre": "http://u/", )" +
                                                    fields + "}")
                                .object());
        raise(CourseFileEvent{CourseFileEvent::COURSE_ADD_FILE, material.learningMaterialId, material});
        if (requests.empty())
            return QString();
        const HttpCourseAdd2FileEvent& last = requests.back();
        return QStringList{last.filepath, last.filetype, last.filename, last.highbitrate, last.lrcfilepath}.join(' ');
    };

    EXPECT_EQ(add(R"("fileRelativeUrl": "null", "fileAffixRelativeUrl": " ")"), "");
    EXPECT_TRUE(model<IFileModel>().getAllTempFiles().empty());

    // The stream prefix is used, "mp3:" goes in front of the file name, the type is in lower case,
    // and only the part of the bitrate before the α is kept.
    EXPECT_EQ(add(R"("fileRelativeUrl": "dir/song.MP3", "musicBitrate": "hiαlo", "fileLyricRelativeUrl": "s.lrc")"),
              "rtmp://s/dir/mp3:song.MP3 mp3 a%20b hi http://u/s.lrc");
    EXPECT_EQ(model<IFileModel>().getAllTempFiles().at(0)->ext, "audio");
    EXPECT_EQ(requests.back().remoteid, 40);
    EXPECT_EQ(requests.back().meetingId, "77");

    // The affix address wins over the file address. It has no dot, and its last three letters come
    // out as the type. The empty bitrate and lyric leave the two trailing spaces.
    EXPECT_EQ(add(R"("fileRelativeUrl": "a.mp3", "fileAffixRelativeUrl": "abcdef", "musicBitrate": "hiαlo",
                     "fileLyricRelativeUrl": "null")"),
              "http://u/abcdef def a%2520b(%201%20)  ");
    // An external address is passed on without the prefix.
    EXPECT_EQ(add(R"("fileRelativeUrl": "http://else/a.mp4", "isExternalFile": 1)"), "http://else/a.mp4 mp4 a%20b  ");
}

} // namespace
} // namespace velquo::test
