#include "app/log/Logger.h"
#include "rehearsal/ChatLine.h"
#include "support/ClassroomTest.h"
#include "support/LogCapture.h"

namespace velquo {
namespace {

using rehearsal::ChatLine;

TEST(LoggerQuoteTest, ShowsTheFirst500CharactersAndCountsTheRest) {
    const QString emoji = "😀";
    // Lengths count UTF-16 units, and the emoji takes two. With 499 letters before it, a cut at
    // 500 would split the pair, so only 499 units are kept and 502 - 499 = 3 are counted as the
    // rest.
    const struct {
        QString text;
        QString quoted;
    } cases[] = {
        {"", ""},
        {QString(500, u'a'), QString(500, u'a')},
        {QString(501, u'a'), QString(500, u'a') + "…(1 more characters)"},
        {QString(65'535, u'字'), QString(500, u'字') + "…(65035 more characters)"},
        // No half of a character outside the basic plane.
        {QString(498, u'a') + emoji + "b", QString(498, u'a') + emoji + "…(1 more characters)"},
        {QString(499, u'a') + emoji + "b", QString(499, u'a') + "…(3 more characters)"},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(Logger::quote(text), quoted) << text.size();
}

using PeerTextInTheLog = test::ClassroomTest;

/// Every line that quotes what came from the server keeps its first part and the length of the rest.
TEST_F(PeerTextInTheLog, IsCutAfter500Characters) {
    enter();
    const test::LogCapture log;
    // This character takes three bytes in UTF-8, so 21845 of them fill 65535 bytes, the largest
    // unsigned 16-bit number.
    const QString longest(65'535 / 3, u'字');
    receive(ChatLine::ID, ChatLine{TEACHER, "T", longest}.payload());
    drawings.draw(TEACHER, {.objects = std::vector<rehearsal::Drawn>(1'000, {.points = {{1, 2}, {3, 4}}})});
    classroom.notify(MessageType::MSG_SERVER_VERSION, longest);
    sync();

    // When there is not exactly one match, the count itself, such as "0 lines", is returned and
    // then fails the pattern check with a readable message.
    const auto quoting = [&](const QString& start) {
        const QStringList lines = log.lines().filter(start);
        return lines.size() == 1 ? lines.front() : concat(lines.size(), " lines");
    };
    // Of the 1000 drawn objects 990 to 999 must be left out, so at most ten are quoted.
    const std::pair<QString, QString> cases[]{
        {"收到内容", R"(…\(\d{4,} more characters\)$)"},
        {"收到画图命令", R"(…\(\d+ more characters, 99\d more objects\)$)"},
        {"服务器端版本", R"(…\(\d{4,} more characters\)$)"},
    };
    for (const auto& [start, end] : cases) {
        const QString line = quoting(start);
        EXPECT_LT(line.size(), 600) << qPrintable(line.left(100));
        EXPECT_TRUE(line.contains(QRegularExpression{end})) << qPrintable(line.right(100));
    }
}

TEST_F(PeerTextInTheLog, CannotStartALineOfItsOwn) {
    enter();
    const test::LogCapture log;
    const QString forged = "log: [09:00:00 GMT+0800][lib] ReMeetingClosedCommand 会议关闭通知!";
    classroom.notify(MessageType::MSG_SERVER_VERSION, "2.0\n" + forged + "\r\u2028\u0085\x1b[2K\t.");
    sync();

    const QStringList lines = log.lines().filter("服务器端版本");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith("]服务器端版本:2.0\\n" + forged + R"(\r\u2028\u0085\u001b[2K\u0009.)"))
        << qPrintable(lines[0]);
    // Looks at every captured line, not just the one with the version.
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QRegularExpression{R"([\x00-\x1f\x7f-\x9f\x{2028}\x{2029}])"})) << qPrintable(line);
}

} // namespace
} // namespace velquo
