#include "app/config/LanguageUtil.h"
#include "kxlibrary/managers/DomainClass.h"
#include "platform/base/Xml.h"
#include "rehearsal/Files.h"
#include "support/SkinnedTest.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <map>

namespace velquo::test {
namespace {

/// Ids, each with a file that uses it.
using Uses = std::map<QString, QString>;

/// Finds `item` inside each stretch of the client's source that the first group of `context` matches.
void collect(Uses& uses, const QString& context, const QString& item) {
    const QRegularExpression contextPattern(context);
    const QRegularExpression itemPattern(item);
    QDirIterator files(VELQUO_SOURCE_DIR "/src", {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains("/src/platform/"))
            continue;
        const QString source = QString::fromUtf8(rehearsal::readFile(path));
        for (const auto& stretch : contextPattern.globalMatch(source)) {
            for (const auto& match : itemPattern.globalMatch(stretch.captured(1)))
                uses[match.captured(1)] = files.fileName();
        }
    }
}

/// What stands between a pair of brackets, inner brackets included.
const QString ARGUMENTS = R"(\(((?:[^()]|\((?1)\))*)\))";

Uses skinIds() {
    const QString name = R"re("([A-Za-z]\w*)")re";
    Uses uses;
    collect(uses, R"((?:Vq(?:Radio)?Button|Vq(?:Scale9)?Image)::create)" + ARGUMENTS, name);
    collect(uses, R"((?:VqResUtils::get\w*Res|DomainClass::get\w+|setSource))" + ARGUMENTS, name);
    collect(uses, R"((?i:skin|clip)(?:Id|Name)?\w*\s*=\s*("\w+"))", name);
    // Ids in tables are known by their shape, as "d_1_2" and "p_tool_3" are, or by their family.
    collect(uses, R"(("[a-z]{1,3}(?:_[a-z]+)?(?:_[a-z]?\d+)+"))", name);
    collect(uses, R"re(("(?:Sound\w*Mc|[a-z]+mc|[a-z]+[hH]ead|(?:tool|color|line)(?:Top|Bottom|Left|Right))"))re",
            name);
    return uses;
}

Uses textIds() {
    const QString number = R"(\b(\d+)\b)";
    Uses uses;
    collect(uses, "LanguageUtil::getText" + ARGUMENTS, number);
    collect(uses, R"(namespace MarqueeText \{([^}]*)\})", number);
    collect(uses, R"((?:[tT]extId|TEXT_ID)\w*\s*[={]\s*(\d+|\{[\d,\s]+\}))", number);

    // An error code is the id of its text: each negative one, which the server may send, and those shown by name.
    Uses shownErrors;
    collect(shownErrors, "textOf" + ARGUMENTS, R"(ErrorConstants::(\w+))");
    QString codeStart = "= -";
    for (const auto& [errorName, file] : shownErrors)
        codeStart += "|" + errorName + " = ";
    collect(uses, R"(enum class ErrorConstants[^{]*\{([^}]*)\})", "(?:" + codeStart + R"()(\d+))");
    return uses;
}

using SkinIds = SizeClassTest;
INSTANTIATE_TEST_SUITE_P(Both, SkinIds, bothSizeClasses());

TEST_P(SkinIds, AllThatTheSourceUsesAreInTheBuiltPackages) {
    const Uses uses = skinIds();
    for (const auto& [id, file] : uses)
        EXPECT_TRUE(DomainClass::getClass(id)) << qPrintable(id + " of " + file);

    // The check is worth only as much as the search: it must see every skin that the source spells.
    Uses literals;
    collect(literals, R"(("\w+"))", R"((\w+))");
    ASSERT_TRUE(literals.contains("fullopen1"));
    for (const auto& [text, file] : literals) {
        EXPECT_TRUE(uses.contains(text) || !DomainClass::getClass(text))
            << qPrintable(text + " of " + file) << " is written in a way that skinIds() does not see";
    }
}

TEST(TextIds, BothLanguagesHaveEachThatTheSourceUsesAndHaveItOnce) {
    const Uses uses = textIds();
    ASSERT_TRUE(uses.contains("560") && uses.contains("100005") && uses.contains("111111"))
        << "the search no longer sees text ids";

    std::map<QString, QStringList> idsByLanguage;
    for (const QString language : {"cn", "en"}) {
        SCOPED_TRACE(qPrintable(language));
        const auto file = XmlElement::parse(appFileText("assets/lan_" + language + ".xml"));
        LanguageUtil::initData(file);
        for (const auto& [id, user] : uses)
            EXPECT_FALSE(LanguageUtil::getText(id.toInt()).isEmpty()) << qPrintable(id + " of " + user);

        QStringList& ids = idsByLanguage[language];
        for (const XmlElement& entry : file.elements) {
            EXPECT_FALSE(ids.contains(entry.attribute("id"))) << qPrintable(entry.attribute("id")) << " occurs twice";
            ids.append(entry.attribute("id"));
        }
    }
    EXPECT_THAT(idsByLanguage["cn"], testing::UnorderedElementsAreArray(idsByLanguage["en"]));
}

} // namespace
} // namespace velquo::test
