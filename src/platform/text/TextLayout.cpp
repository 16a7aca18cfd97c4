#include "platform/text/TextLayout.h"

#include "platform/text/Emoji.h"
#include "platform/text/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <span>

namespace velquo {
namespace {

constexpr double UNLIMITED_WIDTH = 1e6;

// Qt lets blanks hang over the end of a line, but an ideographic space is a full character that must wrap like one.
// So an invisible ideograph is laid out in its place.
constexpr QChar IDEOGRAPHIC_SPACE{u'\u3000'};
constexpr QChar STAND_IN_IDEOGRAPH{u'\u4E00'};

/// Qt's formats for the formats of one text, each made once.
class CharFormats {
public:
    explicit CharFormats(TextFonts& fonts) : fonts_(fonts) {}

    QFont fontFor(const TextFormat& format) { return fonts_.fontFor(format); }

    /// A blank is laid out, but not drawn.
    QTextCharFormat charFormat(const TextFormat& format, bool isBlank) {
        QHash<TextFormat, QTextCharFormat>& made = made_[isBlank ? 1 : 0];
        if (const auto found = made.constFind(format); found != made.cend())
            return *found;
        QTextCharFormat charFormat;
        charFormat.setFont(fontFor(format));
        charFormat.setForeground(isBlank ? QColor{Qt::transparent} : QColor{format.color.value_or(0)});
        return made.insert(format, charFormat).value();
    }

    /// The invisible stand-in of an emoji, whose underline shows.
    QTextCharFormat standInFormat(const TextFormat& format, double letterSpacing) {
        const std::pair key{format, letterSpacing};
        if (const auto found = standIns_.constFind(key); found != standIns_.cend())
            return *found;
        QTextCharFormat charFormat;
        charFormat.setFont(withLetterSpacing(fonts_.firstFontFor(format), letterSpacing));
        charFormat.setForeground(QColor{Qt::transparent});
        charFormat.setUnderlineColor(QColor{format.color.value_or(0)});
        return standIns_.insert(key, charFormat).value();
    }

private:
    TextFonts& fonts_;
    /// Those that are drawn, and those of blanks.
    std::array<QHash<TextFormat, QTextCharFormat>, 2> made_;
    QHash<std::pair<TextFormat, double>, QTextCharFormat> standIns_;
};

/// The emoji that lie in `range`.
std::span<const Emoji> emojiIn(std::span<const Emoji> emoji, TextRange range) {
    const auto first =
        std::ranges::partition_point(emoji, [&](const Emoji& one) { return one.range.end <= range.begin; });
    const auto last =
        std::ranges::partition_point(emoji, [&](const Emoji& one) { return one.range.begin < range.end; });
    return {first, last};
}

/// Gives the characters of one run their formats: blanks and emoji stand-ins apart.
class RunFormatter {
public:
    RunFormatter(const StyledText& text, std::span<const Emoji> emoji, TextRange paragraph, CharFormats& formats)
        : text_(text.text()), emoji_(emoji), paragraph_(paragraph), formats_(formats) {}

    void addRun(TextRange range, const TextFormat& format) {
        for (int begin = range.begin, next = begin; begin < range.end; begin = next) {
            if (const double* spacing = standInSpacingAt(begin)) {
                // Neighbouring emoji of one width share a range, so that Qt lays them out as one item.
                for (next = emoji_.front().range.end, emoji_ = emoji_.subspan(1);
                     !emoji_.empty() && emoji_.front().range.begin == next && next < range.end &&
                     emoji_.front().glyphs->standInSpacing == *spacing;
                     emoji_ = emoji_.subspan(1))
                    next = emoji_.front().range.end;
                add({begin, next}, formats_.standInFormat(format, *spacing));
                continue;
            }
            const bool isBlank = text_[begin] == IDEOGRAPHIC_SPACE;
            const int stop = emoji_.empty() ? range.end : std::min(range.end, emoji_.front().range.begin);
            while (next < stop && (text_[next] == IDEOGRAPHIC_SPACE) == isBlank)
                ++next;
            add({begin, next}, formats_.charFormat(format, isBlank));
        }
    }

    QList<QTextLayout::FormatRange> ranges;

private:
    const double* standInSpacingAt(int index) const {
        return !emoji_.empty() && emoji_.front().range.begin == index ? &emoji_.front().glyphs->standInSpacing
                                                                      : nullptr;
    }

    void add(TextRange range, const QTextCharFormat& format) {
        ranges.append({range.begin - paragraph_.begin, range.length(), format});
    }

    const QString& text_;
    std::span<const Emoji> emoji_;
    TextRange paragraph_;
    CharFormats& formats_;
};

QList<QTextLayout::FormatRange> formatRanges(const StyledText& text, std::span<const Emoji> emoji, TextRange paragraph,
                                             CharFormats& formats) {
    RunFormatter formatter{text, emojiIn(emoji, paragraph), paragraph, formats};
    for (const auto& run : text.runsIn(paragraph))
        formatter.addRun({std::max(run.range.begin, paragraph.begin), std::min(run.range.end, paragraph.end)},
                         run.format);
    return std::move(formatter.ranges);
}

} // namespace

/// A text, with what it is laid out from.
struct TextLayout::Source {
    const StyledText& text;
    /// Its characters as they are laid out.
    QString shown;
    CharFormats formats;
    std::span<const Emoji> emoji;
};

std::unique_ptr<QTextLayout> TextLayout::breakIntoLines(Source& source, TextRange range, const TextFormat& format,
                                                        double width) {
    auto layout =
        std::make_unique<QTextLayout>(source.shown.sliced(range.begin, range.length()), source.formats.fontFor(format));
    QTextOption option = textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setFormats(formatRanges(source.text, source.emoji, range, source.formats));
    layout->setCacheEnabled(true);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
        line.setLineWidth(width);
    layout->endLayout();
    return layout;
}

QTextLine TextLayout::Line::glyphs() const {
    return paragraph->lineAt(numberInParagraph);
}

double TextLayout::Line::xOf(int position) const {
    return paragraph ? x + glyphs().cursorToX(std::clamp(position, range.begin, range.end) - paragraphBegin) : x;
}

TextLayout::TextLayout(const StyledText& text, const Options& options) {
    Source source{.text = text,
                  .shown = affordableCharacters(text).replace(IDEOGRAPHIC_SPACE, STAND_IN_IDEOGRAPH),
                  .formats = CharFormats{fonts_}};
    emoji_ = findEmoji(text, source.shown, fonts_);
    source.emoji = emoji_;
    const QString& characters = source.shown;
    for (int begin = 0; begin <= text.length();) {
        const auto lineBreak = std::find_if(characters.begin() + begin, characters.end(), isLineBreak);
        const int end = static_cast<int>(lineBreak - characters.begin());
        addParagraph(source, {begin, end}, options);
        begin = end + (QStringView{characters}.sliced(end).startsWith(u"\r\n") ? 2 : 1);
    }
    alignLines(options.width.value_or(width_));
}

TextLayout::~TextLayout() = default;

void TextLayout::addParagraph(Source& source, TextRange range, const Options& options) {
    const TextFormat* first = source.text.formatAt(std::min(range.begin, source.text.length() - 1));
    const TextFormat& format = first ? *first : options.defaultFormat;
    Line line;
    if (range.isEmpty()) {
        const QFontMetricsF metrics{source.formats.fontFor(format)};
        line.range = range;
        line.ascent = metrics.ascent();
        line.descent = metrics.descent();
        addLine(line, format);
        return;
    }

    const double width = options.wraps && options.width ? *options.width : UNLIMITED_WIDTH;
    line.paragraph =
        paragraphs_.emplace_back(breakIntoLines(source, range, format, std::clamp(width, 1.0, UNLIMITED_WIDTH))).get();
    line.paragraphBegin = range.begin;
    for (; line.numberInParagraph < line.paragraph->lineCount(); ++line.numberInParagraph) {
        const QTextLine glyphs = line.glyphs();
        line.range.begin = range.begin + glyphs.textStart();
        line.range.end = line.range.begin + glyphs.textLength();
        line.width = glyphs.horizontalAdvance();
        line.ascent = glyphs.ascent();
        line.descent = glyphs.descent();
        addLine(line, format);
    }
}

void TextLayout::addLine(Line line, const TextFormat& paragraphFormat) {
    // Whole pixels keep base lines sharp.
    line.ascent = std::round(line.ascent);
    line.descent = std::round(line.descent);
    line.leading = paragraphFormat.leading.value_or(0);
    line.align = paragraphFormat.align.value_or(TextAlign::LEFT);
    line.y = lines_.empty() ? 0 : lines_.back().y + lines_.back().height();
    width_ = std::max(width_, std::ceil(line.width));
    lines_.push_back(line);
}

void TextLayout::alignLines(double width) {
    for (Line& line : lines_) {
        const double spare = std::max(width - line.width, 0.0);
        if (line.align != TextAlign::LEFT)
            line.x = std::floor(line.align == TextAlign::CENTER ? spare / 2 : spare);
    }
}

const TextLineMetrics& TextLayout::line(int index) const {
    return lines_[std::clamp(index, 0, lineCount() - 1)];
}

int TextLayout::lineOf(int position) const {
    const auto after =
        std::ranges::partition_point(lines_, [&](const Line& line) { return line.range.begin <= position; });
    return std::max(static_cast<int>(after - lines_.begin()) - 1, 0);
}

int TextLayout::lineAt(double y) const {
    const auto after = std::ranges::partition_point(lines_, [&](const Line& line) { return line.y <= y; });
    return std::max(static_cast<int>(after - lines_.begin()) - 1, 0);
}

std::optional<QRectF> TextLayout::characterBounds(int index) const {
    const Line& line = lines_[lineOf(index)];
    if (!line.range.contains(index))
        return std::nullopt;
    const int next = line.paragraphBegin + line.paragraph->nextCursorPosition(index - line.paragraphBegin);
    return QRectF{QPointF{line.xOf(index), line.y}, QPointF{line.xOf(next), line.bottom()}}.normalized();
}

std::optional<int> TextLayout::characterAt(QPointF point) const {
    const Line& line = lines_[lineAt(point.y())];
    if (!line.paragraph || !QRectF{line.x, line.y, line.width, line.height()}.contains(point))
        return std::nullopt;
    const int index = line.paragraphBegin + line.glyphs().xToCursor(point.x() - line.x, QTextLine::CursorOnCharacter);
    return std::min(index, line.range.end - 1);
}

int TextLayout::positionAt(QPointF point) const {
    const Line& line = lines_[lineAt(point.y())];
    return line.paragraph ? line.paragraphBegin + line.glyphs().xToCursor(point.x() - line.x) : line.range.begin;
}

QRectF TextLayout::caretBounds(int position) const {
    const Line& line = lines_[lineOf(position)];
    return {line.xOf(position), line.y, 0, line.ascent + line.descent};
}

std::vector<QRectF> TextLayout::rangeBounds(TextRange range) const {
    std::vector<QRectF> bounds;
    if (range.isEmpty())
        return bounds;
    for (int index = lineOf(range.begin), last = lineOf(range.end - 1); index <= last; ++index) {
        const Line& line = lines_[index];
        bounds.emplace_back(QPointF{line.xOf(range.begin), line.y}, QPointF{line.xOf(range.end), line.bottom()});
    }
    return bounds;
}

void TextLayout::paint(QPainter& painter, const QRectF& area) const {
    // A glyph may reach a little beyond its line, hence one more line on each side.
    const int last = std::min(lineAt(area.bottom()) + 1, lineCount() - 1);
    for (int index = std::max(lineAt(area.top()) - 1, 0); index <= last; ++index) {
        const Line& line = lines_[index];
        if (!line.paragraph)
            continue;
        const QTextLine glyphs = line.glyphs();
        glyphs.draw(&painter, {line.x, line.y + line.ascent - glyphs.ascent()});
        paintEmoji(painter, line);
    }
}

void TextLayout::paintEmoji(QPainter& painter, const Line& line) const {
    const std::span<const Emoji> emoji = emojiIn(emoji_, line.range);
    for (auto first = emoji.begin(); first != emoji.end();) {
        const auto last = std::adjacent_find(
            first, emoji.end(), [](const Emoji& one, const Emoji& next) { return one.range.end != next.range.begin; });
        const auto end = last == emoji.end() ? last : last + 1;
        const std::vector<double> xs = emojiXs(line, {first, end});
        for (size_t index = 0; index < xs.size(); ++index) {
            const Emoji& one = first[static_cast<std::ptrdiff_t>(index)];
            painter.setPen(one.color);
            for (const QGlyphRun& run : one.glyphs->runs)
                painter.drawGlyphRun({xs[index], line.y + line.ascent}, run);
        }
        first = end;
    }
}

std::vector<double> TextLayout::emojiXs(const Line& line, std::span<const Emoji> neighbours) {
    // Qt measures a position from the start of its line, so asking it for each emoji of a long line costs the square
    // of the line's length. Neighbouring stand-ins stand one advance apart, unless the line runs right to left there.
    std::vector<double> xs{line.xOf(neighbours.front().range.begin)};
    for (const Emoji& emoji : neighbours)
        xs.push_back(xs.back() + emoji.glyphs->standInAdvance);
    if (xs.back() != line.xOf(neighbours.back().range.end)) {
        for (size_t index = 0; index < neighbours.size(); ++index)
            xs[index] = line.xOf(neighbours[index].range.begin);
    }
    xs.pop_back();
    return xs;
}

} // namespace velquo
