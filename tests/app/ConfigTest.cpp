/*
 * Pins down how the configuration, the texts, the logger and the cookie treat missing, repeated
 * and malformed input. These classes are used through static calls, so the tests work on state
 * shared by the whole process; the cookie test empties and closes the cookie at its end.
 */
#include "app/config/ClientConfig.h"
#include "app/config/LanguageUtil.h"
#include "app/log/Logger.h"
#include "app/storage/FlashCookie.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

using testing::ElementsAre;

TEST(ClientConfigTest, EachKindOfValueHasItsOwnConversionAndMissingOnesAreEmpty) {
    ClientConfig::initData(XmlElement::parse(R"(<root>
        <audio><volume>80.5</volume><isEchoSuppression>true</isEchoSuppression><fluent>2s</fluent></audio>
        <video><camfps>15.9</camfps><kfi>often</kfi><camwh>100,110,200,210</camwh></video>
        <stream><audioReliable>True</audioReliable><videoReliable>true</videoReliable></stream>
        <urls><lanXml lan="en">a</lanXml><lanXml lan="en">b</lanXml></urls>
        <functions><top>0,2</top></functions>
    </root>)"));

    EXPECT_EQ(ClientConfig::audioVolume, 80.5);
    // The text "true" does not switch this flag on, though it does so for videoReliable. With a
    // capital, "True" fails for audioReliable.
    EXPECT_FALSE(ClientConfig::isEchoSuppression);
    // A number is read as far as it goes: "2s" gives 2 and "15.9" gives 15, while a word gives 0.
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{ClientConfig::fluent, ClientConfig::camfps, ClientConfig::kfi}), ElementsAre(2, 15, 0));
    EXPECT_THAT((std::array{ClientConfig::cam_sh, ClientConfig::cam_w, ClientConfig::cam_bw}),
                ElementsAre(110, 200, 0));
    EXPECT_FALSE(ClientConfig::audioReliable);
    EXPECT_TRUE(ClientConfig::videoReliable);
    EXPECT_EQ(ClientConfig::getUrl(ClientConfig::languages, "en"), "b");
    EXPECT_THAT(ClientConfig::top, ElementsAre(0, 2));
    EXPECT_THAT(ClientConfig::fileCabinet, ElementsAre());
}

TEST(LanguageUtilTest, TheLaterEntryWinsAndAnEmptyTextIsNotAMissingOne) {
    LanguageUtil::initData(XmlElement::parse(
        R"(<language><content id="4" str="a"/><content id="4" str="b"/><content id="5" str=""/></language>)"));
    EXPECT_EQ(LanguageUtil::getText(4), "b");
    // A QString can be empty without being null, which lets a caller tell an empty text from an id
    // without an entry.
    EXPECT_FALSE(LanguageUtil::getText(5).isNull());
    EXPECT_TRUE(LanguageUtil::getText(6).isNull());
}

TEST(LoggerTest, OnlyLogAndErrorLinesShowWithoutTheConsole) {
    const test::LogCapture log;
    Logger::log_fc("video", "opened");
    Logger::warn("quiet");
    Logger::log_ui("card", "quiet");
    Logger::error("res");

    // Stops the test here on a wrong count, since the lines are indexed below.
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[0].contains(QRegularExpression(R"(^log: \[\d\d:\d\d:\d\d GMT[+-]\d{4}\]opened$)")));
    EXPECT_EQ(log.lines()[1], "error:Logger.error");
}

TEST(FlashCookieTest, KeepsValuesOnlyOnceItIsOpened) {
    FlashCookie::setValue("key", 1);
    EXPECT_FALSE(FlashCookie::contains("key"));

    FlashCookie::init();
    FlashCookie::setValue("key", 2);
    FlashCookie::setValue("null", QJsonValue::Null);
    // Opened a second time to show that the 2 outlives init() and that the null was not kept.
    FlashCookie::init();
    EXPECT_EQ(FlashCookie::getValue("key").toInt(), 2);
    EXPECT_FALSE(FlashCookie::contains("null"));
    FlashCookie::removeAll();
    FlashCookie::close();
}

} // namespace
} // namespace velquo
