#pragma once

#include "platform/text/Emoji.h"
#include "platform/text/Fonts.h"

#include <QRectF>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QPainter;
class QTextLayout;
class QTextLine;

namespace velquo {

class TurnBudget;

/// Where one line of laid-out text stands.
struct TextLineMetrics {
    /// Its characters, without the line break that ends it.
    TextRange range;
    double x = 0;
    double y = 0;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;

    /// The distance to the next line.
    [[nodiscard]] double height() const { return ascent + descent + leading; }
    [[nodiscard]] double bottom() const { return y + ascent + descent; }
};

/// A styled text broken into lines: the one source of both measuring and painting. It has at least one line.
///
/// Lines are broken as far as a question needs them, so that a field that shows only the top of a long text, or a
/// question about its first lines, never pays for the rest. What the layout answers is the same either way.
class TextLayout {
public:
    struct Options {
        /// Gives an empty text its line height.
        TextFormat defaultFormat;
        /// The width that lines are aligned in; without one, that of the widest line.
        std::optional<double> width;
        /// Whether lines also break at `width`.
        bool wraps = false;
    };

    TextLayout(StyledText text, const Options& options);
    ~TextLayout();

    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    [[nodiscard]] int lineCount() const;
    /// The nearest line for an index out of range.
    [[nodiscard]] const TextLineMetrics& line(int index) const;
    [[nodiscard]] int lineOf(int position) const;
    [[nodiscard]] int lineAt(double y) const;
    /// Whether the text reaches below `y`, found without breaking the lines beyond it.
    [[nodiscard]] bool reachesBelow(double y) const;
    /// Breaks lines down to `y` while the budget lasts, and keeps the glyphs of each in a step of its own; says whether
    /// they are all broken and kept.
    bool layOutWithin(const TurnBudget& budget, double y) const;

    /// Nothing for a line break or an index outside the text.
    [[nodiscard]] std::optional<QRectF> characterBounds(int index) const;
    [[nodiscard]] std::optional<int> characterAt(QPointF point) const;
    /// The caret position nearest to `point`.
    [[nodiscard]] int positionAt(QPointF point) const;
    /// A rectangle without width.
    [[nodiscard]] QRectF caretBounds(int position) const;
    /// One rectangle for each line that `range` touches.
    [[nodiscard]] std::vector<QRectF> rangeBounds(TextRange range) const;

    /// Paints the lines that touch `area`.
    void paint(QPainter& painter, const QRectF& area) const;

private:
    struct KeptGlyphs;
    struct Line : TextLineMetrics {
        /// Null for an empty paragraph.
        const QTextLayout* paragraph = nullptr;
        int paragraphBegin = 0;
        int numberInParagraph = 0;
        TextAlign align = TextAlign::LEFT;

        /// The glyphs in the colours of their formats, kept in a step of their own where the lines are broken by
        /// turns, or once the line is painted again, so that painting it need not resolve a font for each run of a
        /// format; null where Qt draws the line itself.
        std::shared_ptr<const KeptGlyphs> kept;

        [[nodiscard]] QTextLine glyphs() const;
        [[nodiscard]] double xOf(int position) const;
        /// Where the glyphs of `characters` begin on the left, in whichever direction they run.
        [[nodiscard]] double leftOf(TextRange characters) const;
    };

    struct Source;
    /// The paragraph whose lines are being broken.
    struct OpenParagraph;

    /// Breaks further lines while `wantsMore` holds for the last one, or for none.
    void layOutWhile(const std::function<bool(const Line* last)>& wantsMore) const;
    void layOutAll() const;
    /// Adds the next line, and says whether there was one.
    bool addNextLine() const;
    void openParagraph() const;
    void addLine(Line line, const TextFormat& paragraphFormat) const;
    void alignLine(Line& line, double width) const;
    void paintEmoji(QPainter& painter, const Line& line, const QRectF& area) const;
    static void paintKept(QPainter& painter, const KeptGlyphs& kept, QPointF origin);
    void keepNextLine() const;
    /// A line's glyphs, a run for each format, with their underlines; null unless Qt would paint no more than these.
    static std::shared_ptr<const KeptGlyphs> keptGlyphs(const QTextLine& line, const QTextLayout& paragraph);
    /// Where the emoji of `neighbours`, which follow each other on `line`, start.
    static std::vector<double> emojiXs(const Line& line, std::span<const Emoji> neighbours);

    Options options_;
    TextFonts fonts_;
    FoundEmoji emoji_;
    /// What is still to be broken into lines; gone once all is.
    mutable std::unique_ptr<Source> source_;
    mutable std::unique_ptr<OpenParagraph> open_;
    mutable std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
    mutable std::vector<Line> lines_;
    /// The lines from the first on whose glyphs are kept, or need not be.
    mutable std::size_t keptLines_ = 0;
    mutable bool painted_ = false;
    mutable double width_ = 0;
};

} // namespace velquo
