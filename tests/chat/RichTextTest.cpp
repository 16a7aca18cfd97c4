/*
 * Checks the text areas that show smiley codes as icons. A known code is replaced by one
 * placeholder character in the text field and an icon is laid over it, while realText() gives the
 * codes back. The central check is therefore that icons and placeholders still match after
 * wrapping, editing, scrolling and growing. Most tests run in both size classes, with the
 * catalogue loaded before any text is set.
 */
#include "chat/richtext/RichTextInput.h"
#include "chat/richtext/SmileyIcons.h"
#include "platform/movie/MovieClip.h"
#include "support/RecordingSystem.h"
#include "support/SmileyCatalogue.h"
#include "support/Waiting.h"

namespace velquo {
namespace {

const QString SLEEP = "发送表情：睡";
const QString ROSE = "发送表情：玫瑰";
const QString BLANK{RichTextArea::PLACEHOLDER};

class RichTextTest : public test::SizeClassTest {
protected:
    RichTextTest() { test::loadSmileyCatalogue(); }

    /// Whether each placeholder of the area has exactly one icon, within its bounds.
    testing::AssertionResult iconsSitOnPlaceholders(const RichTextArea& area) const {
        const auto icons = findAllIn<SmilyIconSprite>(area);
        const TextField& field = *area.textField();
        // With equal counts, and one icon inside each placeholder, no icon can be left over
        // elsewhere.
        if (std::ssize(icons) != field.text().count(BLANK))
            return testing::AssertionFailure() << icons.size() << " icons in " << qPrintable(field.text());
        for (int index = 0; index < field.length(); ++index) {
            const auto isInside = [&](const auto& icon) {
                // Both rectangles are in the field's coordinates, so the area's place on the stage
                // does not matter.
                return field.getCharBoundaries(index)->contains(icon->boundsIn(field));
            };
            if (field.text()[index] == BLANK && std::ranges::count_if(icons, isInside) != 1)
                return testing::AssertionFailure() << "No icon on character " << index;
        }
        return testing::AssertionSuccess();
    }

    std::shared_ptr<RichTextEx> addText(const QString& markup) {
        auto text = stage->addChild(make<RichTextEx>(128, 100));
        text->setRichText(markup);
        return text;
    }

    std::shared_ptr<RichTextInput> addInput() {
        auto input = stage->addChild(make<RichTextInput>(160, 60));
        // Keys and compositions go to the focused field, so the tests can type right after this
        // call.
        input->textField()->focus();
        return input;
    }
};
INSTANTIATE_TEST_SUITE_P(SizeClasses, RichTextTest, test::bothSizeClasses());

TEST_P(RichTextTest, CodesBecomeIconsThatWrapWithTheText) {
    // The catalogue has no entry for the second code, so it stays as text. One sleeping smiley and
    // seven roses make the eight icons awaited below.
    const QString plain = "好" + SLEEP + "发送表情：没有\n" + ROSE.repeated(7) + "end";
    const auto text = addText("<b>" + plain + "</b>");
    EXPECT_EQ(text->textField()->text(), "好" + BLANK + "发送表情：没有\n" + BLANK.repeated(7) + "end");
    EXPECT_EQ(text->realText(), plain);
    EXPECT_TRUE(test::waitUntil([&] { return findAll<MovieClip>().size() == 8; }));
    EXPECT_TRUE(iconsSitOnPlaceholders(*text));
    for (const auto& icon : findAll<SmilyIconSprite>()) {
        EXPECT_TRUE(text->textField()->bounds().contains(icon->boundsIn(*stage)));
        // White is the empty background, so any other colour at the centre shows that the icon was
        // drawn.
        EXPECT_NE(pixel(centreOf(*icon)), 0xFFFFFFU);
    }
}

TEST_P(RichTextTest, IconsBelowTheBoxHideUntilItGrowsToThem) {
    const auto text = stage->addChild(make<RichTextEx>(128, 100));
    text->setHeight(100);
    text->setRichText(ROSE + QString{"\nline"}.repeated(30) + SLEEP);
    const auto icons = findAllIn<SmilyIconSprite>(*text);
    ASSERT_EQ(icons.size(), 2U);
    EXPECT_TRUE(icons[0]->visible());
    EXPECT_FALSE(icons[1]->visible());

    text->growWithText(10'000);
    EXPECT_TRUE(icons[1]->visible());
    EXPECT_TRUE(iconsSitOnPlaceholders(*text));
}

TEST(SmileyCatalogue, EveryEntryHasItsMovie) {
    test::loadSmileyCatalogue();
    // The two lists keep their movies in different folders. An empty file fails like an absent
    // one.
    for (const SmileyVO& smiley : SmileyDataHelper::getInstance().smileyConfig())
        EXPECT_FALSE(test::appFileText("assets/ui/smile/" + smiley.iconUrl + ".swf").isEmpty());
    for (const SmileyVO& smiley : SmileyDataHelper::getInstance().magicSmileyConfig())
        EXPECT_FALSE(test::appFileText("assets/ui/magic/" + smiley.iconUrl + ".swf").isEmpty());
}

TEST_P(RichTextTest, IconsFollowEditsAndScrolling) {
    const auto input = addInput();
    type("ab");
    pressKey(KeyEvent::LEFT);
    // The caret stands between "a" and "b" and moves on behind each insertion, so the smileys and
    // "c" all end up before "b".
    input->insertRichText(SLEEP);
    stage->sendComposition(ROSE);
    type("c");
    EXPECT_EQ(input->realText(), "a" + SLEEP + ROSE + "cb");

    pressKey(KeyEvent::HOME);
    // The text being composed is not committed yet, but it takes up room at the start and the
    // icons have to move with it.
    stage->sendComposition({}, "nihao", 5);
    EXPECT_TRUE(iconsSitOnPlaceholders(*input));
    stage->sendComposition(QString{40, u'好'});
    pressKey(KeyEvent::END, Qt::ControlModifier);
    EXPECT_GT(input->textField()->scrollV(), 0);
    EXPECT_TRUE(iconsSitOnPlaceholders(*input));

    // The first 42 characters are the 40 composed ones, "a" and the placeholder of the first
    // smiley, so the rose and "cb" remain. A smiley counts as one character here, however long its
    // code.
    input->textField()->setSelection(0, 42);
    pressKey(KeyEvent::DELETE);
    EXPECT_EQ(input->realText(), ROSE + "cb");
    EXPECT_TRUE(iconsSitOnPlaceholders(*input));

    input->removeLastSprite();
    // The first call took the last smiley, so this one finds none and must leave the text alone.
    input->removeLastSprite();
    EXPECT_EQ(input->textField()->text(), "cb");
    EXPECT_TRUE(iconsSitOnPlaceholders(*input));
}

TEST_P(RichTextTest, EnterSubmitsAndWithAModifierAppendsLineBreaks) {
    const auto input = addInput();
    int submits = 0;
    stage->addEventListener(TextInputEvent::SUBMIT, [&] { ++submits; });
    type("ab\n");
    pressKey(KeyEvent::LEFT);
    // The caret was moved to before "b", yet the break is added at the end of the text, and "c"
    // follows it there.
    pressKey(KeyEvent::ENTER, Qt::ShiftModifier);
    type("c");
    pressKey(KeyEvent::ENTER, Qt::ControlModifier);
    EXPECT_EQ(input->realText(), "ab\nc\n\n");
    // Only the plain Enter submits, and the text stays in the input afterwards.
    EXPECT_EQ(submits, 1);
}

TEST_P(RichTextTest, ASmileyThatCannotBeLoadedKeepsItsPlace) {
    const auto text = stage->addChild(make<RichTextEx>(128, 100));
    // One smiley is a movie and one a picture, and neither has a file, so both ways of loading
    // fail.
    text->setSmileys({{.iconUrl = "missing", .iconStr = "[m]"},
                      {.iconUrl = "missing.jpg", .iconType = SmileyIconType::JPG, .iconStr = "[j]"}});
    text->setRichText("[j][m]");
    const auto picture = find<SmileyPictureSprite>();
    ASSERT_TRUE(test::waitUntil([&] { return picture->width() > 0; }));
    // Full red alone would also fit white, so the blue part has to be low too: a reddish mark
    // stands in for the picture.
    EXPECT_EQ(pixel(centreOf(*picture)) >> 16, 0xFFU);
    EXPECT_LT(pixel(centreOf(*picture)) & 0xFF, 0xC0U);
    // Character 1 is the placeholder of "[m]", which must keep its width without an icon.
    EXPECT_GE(text->textField()->getCharBoundaries(1)->width(), 24);
    EXPECT_EQ(text->realText(), "[j][m]");
}

TEST_P(RichTextTest, OpensOnlyLinksOfTheSchemesThatTheChatMakes) {
    // Records the addresses that would be opened in a browser.
    test::RecordingSystem system;
    for (const QString address : {"http://a.b/c", "file:///etc/passwd", "javascript:alert(1)", "ftp://a.b", "a.b"}) {
        const auto text = addText("<a href='" + address + "'>link</a>");
        tap(text->textField()->getCharBoundaries(1)->center());
    }
    // The whole list is compared, so a refused address that was opened after all would add an
    // entry and fail.
    EXPECT_EQ(system.browsed, (QStringList{"http://a.b/c", "ftp://a.b"}));
}

} // namespace
} // namespace velquo
