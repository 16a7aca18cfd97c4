/*
 * Holds TextLayout against Qt's own layout for texts that mix emoji with letters. The first test
 * compares numbers: line ranges, widths, heights and caret places. The second compares pixels
 * under several transforms, and the third compares a clipped paint of one long line with an
 * unclipped one. Both sides get the same text, format and width, and QtLayout takes its font and
 * options from the same helpers as the code under test, so a difference points to the handling of
 * the text itself.
 */
#include "platform/text/Emoji.h"

#include "platform/text/TextLayout.h"
#include "support/StageTest.h"

#include <QPainter>
#include <QTextLayout>

namespace velquo {
namespace {

/// Qt's own layout of a text in one format, which draws emoji from the emoji font itself.
class QtLayout {
public:
    QtLayout(const QString& text, const TextFormat& format, std::optional<double> width)
        : layout_(text, fontFor(format)) {
        QTextOption option = textOption();
        // A row of emoji has no spaces to break at, so a line must also be able to break between
        // any two characters.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_.setTextOption(option);
        layout_.beginLayout();
        // createLine returns an invalid line once the text is used up, which ends the loop. Each
        // line needs its width before the next is created, because the next one starts where this
        // one ends. Without a width, 1e6 is wide enough that none of these texts wraps.
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine())
            line.setLineWidth(width.value_or(1e6));
        layout_.endLayout();
    }

    [[nodiscard]] int lineCount() const { return layout_.lineCount(); }
    [[nodiscard]] QTextLine line(int index) const { return layout_.lineAt(index); }

    void paint(QPainter& painter, const TextLayout& shape) const {
        for (int index = 0; index < lineCount(); ++index) {
            const QTextLine glyphs = line(index);
            const TextLineMetrics& metrics = shape.line(index);
            // The Qt lines were never given a position, so this offset alone places them. It names
            // the top of the line, while both sides must share a baseline: with y = 0, a rounded
            // ascent of 14 and Qt's own 13.6, the top goes to 0.4 and the baseline to 14.
            glyphs.draw(&painter, {metrics.x, metrics.y + metrics.ascent - glyphs.ascent()});
        }
    }

private:
    QTextLayout layout_;
};

// The painting test picks the third text by its index, so a new text belongs at the end.
const QString EMOJI_TEXTS[] = {
    "a😀b",
    "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀",
    // A variation selector, skin tones, a family, flags, a keycap, a mark, a smiley of the text fonts, a joined pair.
    "❤️ 👍🏽👍🏽 family 👨‍👩‍👧 flags 🇨🇳🇺🇸 "
    "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F "
    "keycap 1️⃣ mark 😀\u0301 ☺ ☺️ 🐱‍👤",
    "word😀word😀word😀 🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉 x",
};

/// Emoji between words that run from right to left, where their start is their right edge, alone and as neighbours,
/// at the end of a line and where the direction changes.
const QString RIGHT_TO_LEFT = "שלום 😀 עולם 🎉❤️👍 סוף 🎉🎉 abc 😀 שלום😀 a😀ב";

const TextFormat EMOJI_FORMATS[] = {
    {.size = 12},
    {.size = 1},
    {.size = 5},
    {.font = "DejaVu Sans", .size = 13, .bold = true},
    {.size = 24, .underline = true},
    {.size = 48, .letterSpacing = 3.5},
    {.font = "DejaVu Serif", .size = 96},
};

const std::optional<double> EMOJI_WIDTHS[] = {std::nullopt, 61, 150, 400};

// Goes through every combination of text, format and width. Widths and caret places must match
// exactly, while ascent and descent must be Qt's values rounded to whole numbers.
TEST(EmojiTest, EmojiTakeTheLinesAndPlacesThatQtGivesThem) {
    for (const QString& text : EMOJI_TEXTS) {
        for (const TextFormat& format : EMOJI_FORMATS) {
            for (const std::optional<double> width : EMOJI_WIDTHS) {
                SCOPED_TRACE(testing::Message()
                             << text.toStdString() << " at " << format.size.value_or(0) << " in " << width.value_or(0));
                const TextLayout layout{{text, format}, {.width = width, .wraps = width.has_value()}};
                const QtLayout qt{text, format, width};
                // Stops here on a mismatch, because the loop below uses one index for the lines of
                // both layouts.
                ASSERT_EQ(layout.lineCount(), qt.lineCount());
                for (int index = 0; index < layout.lineCount(); ++index) {
                    const TextLineMetrics& line = layout.line(index);
                    EXPECT_EQ(line.range.begin, qt.line(index).textStart());
                    EXPECT_EQ(line.range.length(), qt.line(index).textLength());
                    EXPECT_EQ(line.width, qt.line(index).horizontalAdvance());
                    EXPECT_EQ(line.ascent, std::round(qt.line(index).ascent()));
                    EXPECT_EQ(line.descent, std::round(qt.line(index).descent()));
                }
                // Runs to the size itself, the caret place after the last character. Positions
                // count UTF-16 units, so in "a😀b", of size 4, position 2 lies inside the emoji,
                // and there too both sides must agree.
                for (int position = 0; position <= text.size(); ++position) {
                    const int line = layout.lineOf(position);
                    EXPECT_EQ(layout.caretBounds(position).left(), qt.line(line).cursorToX(position)) << position;
                }
            }
        }
    }
}

/// What each way of laying out draws, on white.
struct Pictures {
    QImage ours;
    QImage qts;
};

// Paints one text twice, each time on its own white picture under the same transform. The Qt side
// takes only the glyphs from Qt and the line positions from our layout, so the pictures compare
// how glyphs are drawn.
Pictures paintBoth(const QString& text, const TextFormat& format, const QTransform& transform) {
    const TextLayout layout{{text, format}, {.width = 300, .wraps = true}};
    const QtLayout qt{text, format, 300};
    Pictures pictures{QImage{400, 400, QImage::Format_ARGB32_Premultiplied}, {}};
    pictures.ours.fill(Qt::white);
    pictures.qts = pictures.ours;
    QPainter ours{&pictures.ours};
    ours.setTransform(transform);
    layout.paint(ours, {0, 0, 300, 400});
    QPainter qts{&pictures.qts};
    qts.setTransform(transform);
    // QtLayout hands over the font but no colour, so the colour of the format has to come from the
    // pen.
    qts.setPen(QColor{format.color.value_or(0)});
    qt.paint(qts, layout);
    return pictures;
}

// A pixel counts only if it is both saturated and bright. White has a value of 255 but a
// saturation of 0, and a dark red such as 0x400000 has full saturation but a value of 64, so
// neither passes.
bool hasColour(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.hsvSaturation() > 128 && pixel.value() > 128)
                return true;
        }
    }
    return false;
}

TEST(EmojiTest, EmojiLookAsQtDrawsThem) {
    // The second transform scales first and then moves, x becoming 1.7x + 0.3, so glyphs land
    // between whole pixels and are stretched unequally; the third turns them.
    const QTransform transforms[] = {QTransform{}, QTransform::fromTranslate(0.3, 0.6).scale(1.7, 1.3),
                                     QTransform{}.rotate(12)};
    for (const QTransform& transform : transforms) {
        for (const TextFormat& format :
             {TextFormat{.size = 14, .color = 0x336699},
              TextFormat{.font = "DejaVu Sans", .size = 30, .color = 0xFF0000, .bold = true}}) {
            for (const QString& text : {EMOJI_TEXTS[2], RIGHT_TO_LEFT}) {
                const Pictures pictures = paintBoth(text, format, transform);
                EXPECT_EQ(test::maxDifference(pictures.ours, pictures.qts), 0)
                    << text.toStdString() << transform.m11() << format.size.value();
                EXPECT_TRUE(hasColour(pictures.ours));
            }
        }
    }
}

TEST(EmojiTest, APaintOfPartOfALongLineShowsWhatAWholePaintShowsThere) {
    const QString text = QString{"word 😀🎉❤️ "}.repeated(60);
    const TextLayout layout{{text, {.size = 20, .color = 0x336699}}, {}};
    const QImage blank = [] {
        QImage image{500, 60, QImage::Format_ARGB32_Premultiplied};
        image.fill(Qt::white);
        return image;
    }();
    // Far along the line, through the middle of emoji.
    const QTransform alongTheLine = QTransform::fromTranslate(-3907.5, 10.3).scale(1.3, 1.3);

    QImage whole = blank;
    QPainter wholePainter{&whole};
    wholePainter.setTransform(alongTheLine);
    // The layout expects the area to paint in its own coordinates, so the picture's rectangle is
    // mapped back through the transform.
    layout.paint(wholePainter, alongTheLine.inverted().mapRect(QRectF{whole.rect()}));
    wholePainter.end();
    // Parts whose edges cut through emoji, wherever they stand.
    for (int left = 40; left < 140; left += 7) {
        const QRect part{left, 0, 170, 60};
        QImage clipped = blank;
        QPainter clippedPainter{&clipped};
        // Has to come before the transform, so that the part is measured in pixels of the picture.
        // Set afterwards, it would be scaled and moved along the line.
        clippedPainter.setClipRect(part);
        clippedPainter.setTransform(alongTheLine);
        // clipBoundingRect answers in the painter's current coordinates, which after setTransform
        // are those of the layout.
        layout.paint(clippedPainter, clippedPainter.clipBoundingRect());
        clippedPainter.end();
        EXPECT_EQ(test::maxDifference(clipped.copy(part), whole.copy(part)), 0) << left;
        EXPECT_TRUE(hasColour(clipped.copy(part)));
    }
}

} // namespace
} // namespace velquo
