#include "platform/text/TextLayout.h"

#include "platform/events/TurnBudget.h"
#include "platform/text/Emoji.h"
#include "platform/text/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <limits>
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

/// A paragraph's layout, ready for its first line.
std::unique_ptr<QTextLayout> startBreaking(const StyledText& text, const QString& shown, std::span<const Emoji> emoji,
                                           TextRange range, const TextFormat& format, CharFormats& formats) {
    auto layout = std::make_unique<QTextLayout>(shown.sliced(range.begin, range.length()), formats.fontFor(format));
    QTextOption option = textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setFormats(formatRanges(text, emoji, range, formats));
    layout->setCacheEnabled(true);
    layout->beginLayout();
    return layout;
}

} // namespace

/// A text, with what it is laid out from.
struct TextLayout::Source {
    StyledText text;
    /// Its characters as they are laid out.
    QString shown;
    CharFormats formats;
    /// Where the next paragraph begins.
    int nextParagraph = 0;
};

struct TextLayout::OpenParagraph {
    QTextLayout* glyphs = nullptr;
    TextRange range;
    TextFormat format;
    double width = 0;
    int nextLine = 0;
};

namespace {

/// Where Qt draws the underline below a base line: a whole pixel down and within the descent.
double underlineOffset(const QRawFont& font) {
    const double position = font.underlinePosition();
    double offset = std::ceil(position) + 0.5;
    if (position <= font.descent())
        offset = std::min(offset, font.descent() - 0.5);
    return offset;
}

/// An underline below the base line, of characters that start and end at whole pixels.
struct Underline {
    QColor color;
    double left = 0, right = 0, y = 0, thickness = 0;

    /// Qt gives the underline of several fonts the lowest place and the thickest pen of theirs.
    void fitTo(const QGlyphRun& glyphs) {
        if (glyphs.positions().isEmpty())
            return;
        const QRawFont font = glyphs.rawFont();
        y = std::max(y, glyphs.positions().front().y() + underlineOffset(font));
        thickness = std::max(thickness, font.lineThickness());
    }
};

/// Qt lays the underlines of neighbouring characters at the lowest of their places, in the thickest of their pens.
void joinNeighbours(std::vector<Underline>& underlines) {
    for (auto first = underlines.begin(); first != underlines.end();) {
        auto last = first + 1;
        while (last != underlines.end() && last->left == (last - 1)->right)
            ++last;
        const std::ranges::subrange neighbours{first, last};
        const double y = std::ranges::max(neighbours, {}, &Underline::y).y;
        const double thickness = std::ranges::max(neighbours, {}, &Underline::thickness).thickness;
        for (Underline& underline : neighbours) {
            underline.y = y;
            underline.thickness = thickness;
        }
        first = last;
    }
}

/// Whether a format paints its glyphs in its colour and no more than an underline in the same colour below them.
bool paintsItsGlyphs(const QTextCharFormat& format) {
    if (format.background().style() != Qt::NoBrush || format.fontOverline() || format.fontStrikeOut())
        return false;
    // An emoji's stand-in shows its underline alone, and Qt lays an invisible underline beside the others all the same.
    return !format.fontUnderline() || (!format.underlineColor().isValid() && format.foreground().color().alpha() != 0);
}

/// Where the blanks at the end of a line begin.
int blanksAtEnd(const QTextLine& line, const QString& text) {
    int blanks = line.textStart() + line.textLength();
    while (blanks > line.textStart() && text.at(blanks - 1).isSpace())
        --blanks;
    return blanks;
}

} // namespace

/// A line as Qt would draw it: its glyphs a run for each format, and the underlines over them.
struct TextLayout::KeptGlyphs {
    struct Run {
        QColor color;
        QGlyphRun glyphs;
    };

    /// Adds the glyphs of characters of one colour, and says whether they paint as Qt paints them.
    bool add(const QTextLine& line, TextRange characters, const QColor& color, bool reachesBlanks) {
        Underline underline{.color = color,
                            .left = std::floor(line.cursorToX(characters.begin)),
                            .right = std::floor(line.cursorToX(characters.end))};
        for (QGlyphRun& glyphs : line.glyphRuns(characters.begin, characters.length())) {
            if (glyphs.underline()) {
                // Whether Qt underlines the blanks at the end of a line depends on more than the line.
                if (glyphs.isRightToLeft() || reachesBlanks)
                    return false;
                underline.fitTo(glyphs);
                glyphs.setUnderline(false);
            }
            runs.push_back({color, glyphs});
        }
        if (underline.thickness > 0)
            underlines.push_back(underline);
        return true;
    }

    std::vector<Run> runs;
    std::vector<Underline> underlines;
};

std::shared_ptr<const TextLayout::KeptGlyphs> TextLayout::keptGlyphs(const QTextLine& line,
                                                                     const QTextLayout& paragraph) {
    auto kept = std::make_shared<KeptGlyphs>();
    const int begin = line.textStart(), end = begin + line.textLength();
    const int blanks = blanksAtEnd(line, paragraph.text());
    int covered = 0;
    // The ranges follow each other in the order of the text.
    const QList<QTextLayout::FormatRange> formats = paragraph.formats();
    const auto first = std::ranges::partition_point(
        formats, [begin](const QTextLayout::FormatRange& range) { return range.start + range.length <= begin; });
    for (const QTextLayout::FormatRange& range : std::ranges::subrange(first, formats.end())) {
        if (range.start >= end)
            break;
        const TextRange characters{std::max(range.start, begin), std::min(range.start + range.length, end)};
        covered += characters.length();
        if (!paintsItsGlyphs(range.format))
            return nullptr;
        const QColor color = range.format.foreground().color();
        if (color.alpha() != 0 && !kept->add(line, characters, color, characters.end > blanks))
            return nullptr;
    }
    joinNeighbours(kept->underlines);
    return covered == end - begin ? kept : nullptr;
}

QTextLine TextLayout::Line::glyphs() const {
    return paragraph->lineAt(numberInParagraph);
}

double TextLayout::Line::xOf(int position) const {
    return paragraph ? x + glyphs().cursorToX(std::clamp(position, range.begin, range.end) - paragraphBegin) : x;
}

double TextLayout::Line::leftOf(TextRange characters) const {
    // Where characters run right to left, their start is their right edge, and at the end of a line Qt may place the
    // cursor at the other end of it; their glyphs stand where they are drawn.
    double left = std::numeric_limits<double>::infinity();
    for (const QGlyphRun& run : glyphs().glyphRuns(characters.begin - paragraphBegin, characters.length())) {
        for (const QPointF& position : run.positions())
            left = std::min(left, position.x());
    }
    return std::isfinite(left) ? x + left : xOf(characters.begin);
}

TextLayout::TextLayout(StyledText text, const Options& options) : options_(options) {
    QString shown = affordableCharacters(text).replace(IDEOGRAPHIC_SPACE, STAND_IN_IDEOGRAPH);
    emoji_ = findEmoji(text, shown, fonts_);
    source_ = std::make_unique<Source>(
        Source{.text = std::move(text), .shown = std::move(shown), .formats = CharFormats{fonts_}});
}

TextLayout::~TextLayout() = default;

void TextLayout::layOutWhile(const std::function<bool(const Line* last)>& wantsMore) const {
    // Without a width to align in, every line waits for the widest.
    if (!options_.width) {
        layOutAll();
        return;
    }
    while (source_ && wantsMore(lines_.empty() ? nullptr : &lines_.back()) && addNextLine()) {
    }
}

void TextLayout::layOutAll() const {
    while (addNextLine()) {
    }
}

bool TextLayout::addNextLine() const {
    while (source_) {
        if (!open_) {
            if (source_->nextParagraph > source_->text.length())
                break;
            openParagraph();
            if (!open_)
                return true;
        }
        QTextLine glyphs = open_->glyphs->createLine();
        if (!glyphs.isValid()) {
            open_->glyphs->endLayout();
            open_.reset();
            continue;
        }
        glyphs.setLineWidth(open_->width);
        Line line;
        line.paragraph = open_->glyphs;
        line.paragraphBegin = open_->range.begin;
        line.numberInParagraph = open_->nextLine++;
        line.range.begin = open_->range.begin + glyphs.textStart();
        line.range.end = line.range.begin + glyphs.textLength();
        line.width = glyphs.horizontalAdvance();
        line.ascent = glyphs.ascent();
        line.descent = glyphs.descent();
        addLine(line, open_->format);
        return true;
    }
    if (source_ && !options_.width) {
        for (Line& line : lines_)
            alignLine(line, width_);
    }
    source_.reset();
    return false;
}

void TextLayout::openParagraph() const {
    Source& source = *source_;
    const QString& characters = source.shown;
    const int begin = source.nextParagraph;
    const int end =
        static_cast<int>(std::find_if(characters.begin() + begin, characters.end(), isLineBreak) - characters.begin());
    source.nextParagraph = end + (QStringView{characters}.sliced(end).startsWith(u"\r\n") ? 2 : 1);

    const TextFormat* first = source.text.formatAt(std::min(begin, source.text.length() - 1));
    const TextFormat& format = first ? *first : options_.defaultFormat;
    if (begin == end) {
        const QFontMetricsF metrics{source.formats.fontFor(format)};
        Line line;
        line.range = {begin, end};
        line.ascent = metrics.ascent();
        line.descent = metrics.descent();
        addLine(line, format);
        return;
    }
    const double width = options_.wraps && options_.width ? *options_.width : UNLIMITED_WIDTH;
    auto& glyphs = paragraphs_.emplace_back(
        startBreaking(source.text, characters, emoji_.emoji, {begin, end}, format, source.formats));
    open_ = std::make_unique<OpenParagraph>(OpenParagraph{.glyphs = glyphs.get(),
                                                          .range = {begin, end},
                                                          .format = format,
                                                          .width = std::clamp(width, 1.0, UNLIMITED_WIDTH)});
}

void TextLayout::addLine(Line line, const TextFormat& paragraphFormat) const {
    // Whole pixels keep base lines sharp.
    line.ascent = std::round(line.ascent);
    line.descent = std::round(line.descent);
    line.leading = paragraphFormat.leading.value_or(0);
    line.align = paragraphFormat.align.value_or(TextAlign::LEFT);
    line.y = lines_.empty() ? 0 : lines_.back().y + lines_.back().height();
    width_ = std::max(width_, std::ceil(line.width));
    if (options_.width)
        alignLine(line, *options_.width);
    lines_.push_back(line);
}

void TextLayout::alignLine(Line& line, double width) const {
    const double spare = std::max(width - line.width, 0.0);
    if (line.align != TextAlign::LEFT)
        line.x = std::floor(line.align == TextAlign::CENTER ? spare / 2 : spare);
}

double TextLayout::width() const {
    layOutAll();
    return width_;
}

double TextLayout::height() const {
    layOutAll();
    return lines_.back().bottom();
}

int TextLayout::lineCount() const {
    layOutAll();
    return static_cast<int>(lines_.size());
}

bool TextLayout::layOutWithin(const TurnBudget& budget, double y) const {
    if (!options_.width) {
        layOutAll();
        return true;
    }
    const auto isDone = [&] { return !source_ || (!lines_.empty() && lines_.back().bottom() > y); };
    const auto isKept = [&] { return keptLines_ == lines_.size(); };
    for (auto steps = budget.steps(); !(isDone() && isKept()) && steps.next();) {
        if (!isKept())
            keepNextLine();
        else if (!addNextLine())
            break;
    }
    return isDone() && isKept();
}

void TextLayout::keepNextLine() const {
    Line& line = lines_[keptLines_++];
    if (line.paragraph)
        line.kept = keptGlyphs(line.glyphs(), *line.paragraph);
}

bool TextLayout::reachesBelow(double y) const {
    layOutWhile([y](const Line* last) { return !last || last->bottom() <= y; });
    return lines_.back().bottom() > y;
}

const TextLineMetrics& TextLayout::line(int index) const {
    layOutWhile([&](const Line* last) { return !last || std::ssize(lines_) <= index; });
    return lines_[std::clamp(index, 0, static_cast<int>(lines_.size()) - 1)];
}

int TextLayout::lineOf(int position) const {
    layOutWhile([position](const Line* last) { return !last || last->range.begin <= position; });
    const auto after =
        std::ranges::partition_point(lines_, [&](const Line& line) { return line.range.begin <= position; });
    return std::max(static_cast<int>(after - lines_.begin()) - 1, 0);
}

int TextLayout::lineAt(double y) const {
    layOutWhile([y](const Line* last) { return !last || last->y <= y; });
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
    const int below = lineAt(area.bottom()) + 1;
    static_cast<void>(line(below));
    const int last = std::min(below, static_cast<int>(lines_.size()) - 1);
    const int first = std::max(lineAt(area.top()) - 1, 0);
    // A text that is painted again, as a name under a moving level meter, keeps the glyphs of the lines that it
    // shows, following on from those that are kept.
    if (std::exchange(painted_, true) && std::cmp_less_equal(first, keptLines_)) {
        while (std::cmp_less_equal(keptLines_, last))
            keepNextLine();
    }
    for (int index = first; index <= last; ++index) {
        const Line& line = lines_[index];
        if (!line.paragraph)
            continue;
        const QTextLine glyphs = line.glyphs();
        const QPointF origin{line.x, line.y + line.ascent - glyphs.ascent()};
        if (line.kept) {
            paintKept(painter, *line.kept, origin);
        } else {
            glyphs.draw(&painter, origin);
        }
        paintEmoji(painter, line, area);
    }
}

void TextLayout::paintKept(QPainter& painter, const KeptGlyphs& kept, QPointF origin) {
    const QPen before = painter.pen();
    for (const auto& [color, glyphs] : kept.runs) {
        if (painter.pen().color() != color)
            painter.setPen(color);
        painter.drawGlyphRun(origin, glyphs);
    }
    for (const Underline& underline : kept.underlines) {
        QPen pen{underline.color, underline.thickness, Qt::SolidLine, Qt::FlatCap};
        painter.setPen(pen);
        const double y = origin.y() + underline.y;
        painter.drawLine(QLineF{origin.x() + underline.left, y, origin.x() + underline.right, y});
    }
    painter.setPen(before);
}

void TextLayout::paintEmoji(QPainter& painter, const Line& line, const QRectF& area) const {
    const std::span<const Emoji> emoji = emojiIn(emoji_.emoji, line.range);
    for (auto first = emoji.begin(); first != emoji.end();) {
        const auto last = std::adjacent_find(
            first, emoji.end(), [](const Emoji& one, const Emoji& next) { return one.range.end != next.range.begin; });
        const auto end = last == emoji.end() ? last : last + 1;
        const std::vector<double> xs = emojiXs(line, {first, end});
        for (size_t index = 0; index < xs.size(); ++index) {
            const Emoji& one = first[static_cast<std::ptrdiff_t>(index)];
            // A long line of a whiteboard text reaches far beyond what is shown. A glyph may overhang its advance.
            const double advance = one.glyphs->advance;
            if (xs[index] > area.right() + advance || xs[index] + 2 * advance < area.left())
                continue;
            if (painter.pen().color().rgba() != one.color)
                painter.setPen(QColor::fromRgba(one.color));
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
            xs[index] = line.leftOf(neighbours[index].range);
    }
    xs.pop_back();
    return xs;
}

} // namespace velquo
