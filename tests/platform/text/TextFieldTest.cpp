/*
 * Drives a TextField with taps, drags, keys and composed text, and reads back its text, caret,
 * measures and painted pixels. The first fixture puts a field with a default size of 20 on the
 * stage; the second turns it into an input, counts its changes and taps it, so that those tests
 * start with the keyboard focus. Many expected numbers follow from three facts: the field starts
 * 100 wide and high, keeps a margin of 2 on each side, and an ideograph at size 20 is 20 wide.
 */
#include "platform/text/TextField.h"

#include "platform/display/TextInputClient.h"
#include "platform/events/TurnBudget.h"
#include "platform/text/Fonts.h"
#include "support/Printers.h"
#include "support/StageTest.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <ranges>

namespace velquo {
namespace {

class TextFieldTest : public test::StageTest {
protected:
    TextFieldTest() : StageTest({300, 200}) { field->setDefaultTextFormat({.font = "Missing,微软雅黑", .size = 20}); }

    /// The box round the pixels that are not white.
    QRect ink() {
        // Uniting the empty box with a first pixel gives just that pixel. With no such pixel the
        // box stays empty, which the tests read as nothing painted.
        const QImage image = picture();
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != 0xFFFFFFFF)
                    box |= QRect{x, y, 1, 1};
            }
        }
        return box;
    }

    std::shared_ptr<TextField> field = stage->addChild(make<TextField>());
};

TEST_F(TextFieldTest, PaintsChineseGlyphsWhereItMeasuresThem) {
    field->setHtmlText("\u3000<font color='#ff0000'>一</font>");
    const QRectF bounds = *field->getCharBoundaries(1);
    // The margin of 2 and the ideographic space of 20 come before the character.
    EXPECT_EQ(bounds.left(), 22);
    EXPECT_EQ(bounds.width(), 20);
    // This character is one horizontal stroke, unlike the box that stands for a missing glyph.
    EXPECT_TRUE(bounds.contains(ink()));
    EXPECT_GT(ink().width(), 15);
    EXPECT_LT(ink().height(), 5);
    EXPECT_EQ(pixel(ink().center()) >> 16, 0xFFU);
}

TEST_F(TextFieldTest, AutoSizeFitsTheBoxToTheText) {
    field->setAutoSize(TextAutoSize::LEFT);
    // "\r\n" counts as one break and a lone "\r" as another, which makes three lines. The longest
    // has three characters, so the box is 3 * 20 + 4 = 64 wide.
    field->setText("你好\r\n世界啊\r好");
    EXPECT_EQ(field->numLines(), 3);
    EXPECT_EQ(field->bounds(), QRectF(0, 0, 64, field->textHeight() + 4));
    field->setAutoSize(TextAutoSize::RIGHT);
    // The right edge is that of the box 100 wide, not the 64 where the fitted box ended before.
    EXPECT_EQ(field->bounds().right(), 100);

    const double closeHeight = field->textHeight();
    field->setTextFormat({.leading = 5});
    // Leading counts between lines only: three lines have two gaps, 2 * 5 = 10.
    EXPECT_EQ(field->textHeight(), closeHeight + 10);
}

TEST_F(TextFieldTest, WrapsWordsLongWordsAndIdeographicSpaces) {
    field->setWordWrap(true);
    field->setAutoSize(TextAutoSize::CENTER);
    // Covers a break at spaces, a break inside a word that is too long, and spaces that wrap
    // themselves: 12 * 20 = 240 is more than the 96 between the margins.
    for (const QString& text : {QString{"some words to wrap"}, QString{30, u'w'}, QString{12, u'\u3000'}}) {
        field->setText(text);
        EXPECT_GT(field->numLines(), 1);
        EXPECT_EQ(field->width(), 100);
        EXPECT_TRUE(field->bounds().contains(*field->getCharBoundaries(field->length() - 1)));
    }
    // The last text was made of spaces alone, so nothing may be painted.
    EXPECT_TRUE(ink().isEmpty());
}

TEST_F(TextFieldTest, AlignsAndCutsTextInItsBox) {
    field->setText("好");
    field->setTextFormat({.align = TextAlign::CENTER});
    EXPECT_EQ(field->getCharBoundaries(0)->center().x(), 50);
    field->setTextFormat({.align = TextAlign::RIGHT});
    EXPECT_EQ(field->getCharBoundaries(0)->right(), 98);

    // Eight characters take 160 and there are eight lines, so the text overflows both ways. Ink
    // past 95 shows that the box cuts through a glyph and does not leave it out.
    field->setText(QString{"国国国国国国国国\n"}.repeated(8));
    EXPECT_TRUE(QRect(0, 0, 100, 100).contains(ink()));
    EXPECT_GT(ink().right(), 95);
}

TEST_F(TextFieldTest, ARangeFormatStaysWithItsCharacters) {
    field->setText("一二三");
    field->setTextFormat({.font = "any[@]name", .size = 30, .letterSpacing = 4}, {1, 2});
    // One character becomes two, so the formatted one moves from index 1 to 2 and has to take its
    // format along.
    field->replaceText({0, 1}, "甲乙");
    EXPECT_EQ(field->getTextFormat(2).font, "any[@]name");
    EXPECT_EQ(field->getTextFormat(3).size, 20);
    // The size of 30 plus the letter spacing of 4.
    EXPECT_EQ(field->getCharBoundaries(2)->width(), 34);
    EXPECT_EQ(field->getCharIndexAtPoint(field->getCharBoundaries(2)->center()), 2);
    // The line ends at 2 + 20 + 20 + 34 + 20 = 96, so 98 is past its last character.
    EXPECT_FALSE(field->getCharIndexAtPoint({98, 10}));
    EXPECT_FALSE(field->getCharBoundaries(4));
}

TEST_F(TextFieldTest, ALineOfKeptGlyphsPaintsAsQtDrawsIt) {
    // A wrapping field laid out by turns keeps the glyphs of each line in their colours; one that follows its text lets
    // Qt draw it the first time, and keeps them once it is painted again.
    field->setWidth(300);
    field->setWordWrap(true);
    const auto drawn = stage->addChild(make<TextField>());
    drawn->setDefaultTextFormat({.font = "Missing,微软雅黑", .size = 20});
    drawn->setAutoSize(TextAutoSize::LEFT);
    drawn->setY(100);
    const QStringList texts{
        "<font size='19'>a字<b>я</b><u>w</u></font><i>斜</i>ab",
        "<font color='#ff0000'>红</font><font color='#00ff0080'>绿</font><font size='30' color='#0000ff'>蓝</font>",
        "مرحبا abc",
        "<u><font color='#ff0000'>红</font>b<font size='30'>大</font></u> <u>ab </u>c<i><u>斜</u></i><u>end </u>",
        "<u>下划 un</u>\u3000<b><u>粗</u></b>😀<font size='8'>s</font>",
    };
    for (const QString& text : texts) {
        field->setHtmlText(text);
        // Lays the field out before the picture is taken, so that it is painted from kept glyphs
        // while the other field is drawn by Qt.
        ASSERT_TRUE(field->layOutWithin(TurnBudget{}, field->height()));
        drawn->setHtmlText(text);
        const QImage image = picture();
        EXPECT_EQ(test::maxDifference(image.copy(0, 0, 300, 100), image.copy(0, 100, 300, 100)), 0)
            << text.toStdString();
        EXPECT_FALSE(ink().isEmpty());
        // Moves the second field below the stage for one picture and back, so that it has to be
        // painted again with the same text.
        drawn->setY(200);
        static_cast<void>(picture());
        drawn->setY(100);
        EXPECT_EQ(test::maxDifference(picture(), image), 0) << "painted again: " << text.toStdString();
    }
}

TEST_F(TextFieldTest, ATextGetsOnlyAFewSearchesForExoticFonts) {
    StyledText text;
    // Six sizes ask for the same two rare letters. Sizes 10 to 13 get them and the later ones get
    // boxes, while the common characters stay throughout. U+10330 takes two UTF-16 units and is
    // replaced by two, a box and a space, so later positions do not move.
    for (int size = 10; size < 16; ++size)
        text.append(u"é😀，\u0D9A\u0D9B", {.size = size});
    text.append(u"\U00010330.", {});
    EXPECT_EQ(affordableCharacters(text), QString{"é😀，\u0D9A\u0D9B"}.repeated(4) + "é😀，□□é😀，□□□ .");
}

TEST_F(TextFieldTest, ReportsATapOnALinkOnly) {
    QStringList links;
    stage->addEventListener(TextEvent::LINK, [&](TextEvent& event) { links << event.text; });
    field->setHtmlText("去<a href='http://a.b'>这里</a>");
    // Only the second tap hits the link. The first is on the plain character, the third is past
    // the end of the text at 62, and the drag ends on the link but starts below it, so it is no
    // tap.
    tap(field->getCharBoundaries(0)->center());
    tap(field->getCharBoundaries(2)->center());
    tap({90, 10});
    drag({30, 50}, {30, 10});
    EXPECT_EQ(links, QStringList{"http://a.b"});
    EXPECT_FALSE(field->hasFocus());
}

class TextInputTest : public TextFieldTest {
protected:
    TextInputTest() {
        // Comes before the tap, since a field that is not an input does not take the focus when
        // tapped.
        field->setType(TextFieldType::INPUT);
        field->addEventListener(TextEvent::CHANGE, [this] { ++changes; });
        tap({50, 50});
    }

    int changes = 0;
};

TEST_F(TextInputTest, KeysEditAtTheCaret) {
    // The field has a single line, so the line break is dropped and is no change: a, d, b and c
    // make the four.
    type("ad\n");
    pressKey(KeyEvent::LEFT);
    type("bc");
    EXPECT_EQ(field->text(), "abcd");
    EXPECT_EQ(changes, 4);

    pressKey(KeyEvent::HOME);
    // Does nothing at the start of the text; the next key removes the "a". The later Backspace has
    // to take the whole emoji, which is two UTF-16 units.
    pressKey(KeyEvent::BACKSPACE);
    pressKey(KeyEvent::DELETE);
    pressKey(KeyEvent::END);
    stage->sendComposition("😀");
    pressKey(KeyEvent::BACKSPACE);
    EXPECT_EQ(field->text(), "bcd");

    field->setMultiline(true);
    type("\nx");
    pressKey(KeyEvent::UP);
    EXPECT_EQ(field->text(), "bcd\nx");
    // The caret stood after the "x", one character into its line, and goes up to the same place in
    // the first line.
    EXPECT_EQ(field->caretIndex(), 1);
}

TEST_F(TextInputTest, AnEmojiIsOneColourCharacterToTheCaretAndTheFinger) {
    // A thumb and a skin tone, two code points in four UTF-16 units, so the "b" stands at index 5
    // and the caret has to step from 5 to 1 at once.
    const QString thumb = "👍🏽";
    field->setText("a" + thumb + "b");
    const QRectF emoji = *field->getCharBoundaries(1);
    EXPECT_EQ(emoji.width(), 21.25);
    EXPECT_EQ(field->getCharBoundaries(1 + thumb.size())->left(), emoji.right());
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, static_cast<int>(emoji.width())), [&](int x) {
        return QColor::fromRgb(pixel({emoji.left() + x, emoji.center().y()})).hsvSaturation() > 100;
    }));

    tap({emoji.right() - 2, emoji.center().y()});
    EXPECT_EQ(field->caretIndex(), 1 + thumb.size());
    pressKey(KeyEvent::LEFT);
    EXPECT_EQ(field->caretIndex(), 1);
    pressKey(KeyEvent::DELETE);
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(TextInputTest, CutsAndPastesWhatTheFingerSelects) {
    field->setText("一二三四");
    // The edges between characters lie at 2, 22, 42, 62 and 82. The drag starts next to 22 and
    // ends next to 62, which selects indices 1 to 3.
    drag({23, 10}, {61, 10});
    EXPECT_EQ(field->selection(), (TextRange{1, 3}));
    pressKey('X', Qt::ControlModifier);
    // The cut leaves "一四" with the caret between them. This selects "一", which the paste then
    // replaces.
    pressKey(KeyEvent::LEFT, Qt::ShiftModifier);
    pressKey('V', Qt::ControlModifier);
    EXPECT_EQ(field->text(), "二三四");
}

TEST_F(TextInputTest, LimitsAndListenersRefuseInput) {
    field->setMaxChars(4);
    field->addEventListener(TextEvent::TEXT_INPUT, [](TextEvent& event) {
        if (event.text == "x")
            event.preventDefault();
    });
    type("ax");
    // Three places are left after the "a". The line break is dropped, "b" and "c" fit, and the
    // emoji would need two places where one is left, so the paste ends before it.
    QGuiApplication::clipboard()->setText("b\r\nc😀d");
    pressKey('V', Qt::ControlModifier);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(changes, 2);
}

TEST_F(TextInputTest, ComposedTextShowsButCountsOnlyOnceCommitted) {
    int enters = 0;
    field->addEventListener(KeyEvent::KEY_DOWN, [&] { ++enters; });
    field->setText("好");
    field->setSelection(0, 0);
    const QRect plainInk = ink();
    stage->sendComposition({}, "ni", 2);
    // While text is being composed the key belongs to the composition, so neither listener may
    // count it.
    pressKey(KeyEvent::ENTER);
    EXPECT_GT(ink().right(), plainInk.right() + 10);
    EXPECT_EQ(field->text(), "好");
    EXPECT_EQ(enters + changes, 0);

    stage->sendComposition("你");
    EXPECT_EQ(field->text(), "你好");
    // Two characters of 20; a rest of the composed letters would make it wider.
    EXPECT_EQ(field->textWidth(), 40);

    // A tap outside the field ends the composition, and its letters are dropped, not committed.
    stage->sendComposition({}, "ma", 2);
    tap({200, 150});
    EXPECT_EQ(field->textWidth(), 40);
}

TEST_F(TextInputTest, AFieldThatStopsBeingAnInputLetsGoOfTheKeyboard) {
    int keys = 0;
    stage->addEventListener(KeyEvent::KEY_DOWN, [&] { ++keys; });
    stage->sendComposition({}, "ni", 2);
    field->setType(TextFieldType::DYNAMIC);
    pressKey(KeyEvent::BACK);
    EXPECT_EQ(keys, 1);
    EXPECT_FALSE(field->hasFocus());
    // The text is empty, so any ink left would come from the caret or the composed letters.
    EXPECT_TRUE(ink().isEmpty());
}

TEST_F(TextInputTest, ScrollsToKeepTheCaretInView) {
    field->setHeight(30);
    field->setMultiline(true);
    for (const QString text : {"a\nb\nc", "a line that is too long"}) {
        type(text);
        EXPECT_TRUE(field->bounds().contains(field->textInputClient()->caretRect()));
    }
    EXPECT_EQ(field->scrollV(), 2);
    EXPECT_GT(field->scrollH(), 0);
    // Goes back to the start of the whole text, which has to undo the scrolling in both
    // directions.
    pressKey(KeyEvent::HOME, Qt::ControlModifier);
    EXPECT_EQ(field->getCharBoundaries(0)->topLeft(), QPointF(2, 2));
}

TEST_F(TextInputTest, TheCaretBlinksOnlyWhileFocused) {
    EXPECT_FALSE(ink().isEmpty());
    advance(0.6s);
    EXPECT_TRUE(ink().isEmpty());
    // A space paints nothing itself, so the ink that follows is the caret, shown again by typing.
    type(" ");
    EXPECT_FALSE(ink().isEmpty());
    tap({200, 150});
    EXPECT_TRUE(ink().isEmpty());
}

TEST_F(TextInputTest, AListenerMayDropTheField) {
    const std::weak_ptr weak = field;
    // Clears the fixture's pointer before it takes the field off the stage, so the last owner goes
    // while the field is still handling the input. The second letter and the second that passes
    // then find no field.
    field->addEventListener(TextEvent::TEXT_INPUT, [this] { std::exchange(field, nullptr)->removeFromParent(); });
    type("ab");
    advance(1s);
    EXPECT_TRUE(weak.expired());
}

} // namespace
} // namespace velquo
