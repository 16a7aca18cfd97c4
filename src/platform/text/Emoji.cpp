#include "platform/text/Emoji.h"

#include "platform/base/BoundedCache.h"
#include "platform/base/Caches.h"
#include "platform/text/Fonts.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>
#include <unordered_set>

namespace velquo {
namespace {

/// Longer runs of marks and joiners after an emoji are left to Qt: measuring them would cost as much.
constexpr int MAX_EMOJI_LENGTH = 32;

struct EmojiKey {
    QString characters;
    QFont font;

    bool operator==(const EmojiKey&) const = default;
};

size_t qHash(const EmojiKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.characters, key.font);
}

/// The glyphs of the emoji that were measured. An entry holds its font, and Qt keeps the pictures that it has drawn in
/// a font while the font lives; so an entry counts as its glyphs and its picture. The bound holds the pictures of some
/// 15,000 emoji at chat sizes, or of 400 at the largest size of received markup: more than a class shows at once,
/// while a flood of new emoji and sizes cannot make the memory grow with it.
struct MeasuredEmoji : BoundedCache<EmojiKey, std::shared_ptr<const EmojiGlyphs>> {
    MeasuredEmoji() : BoundedCache{16 * 1024 * 1024} {}
};

QTextLine layOutAlone(QTextLayout& layout) {
    layout.setTextOption(textOption());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line;
}

std::shared_ptr<const EmojiGlyphs> measure(const QString& characters, const QFont& font) {
    auto glyphs = std::make_shared<EmojiGlyphs>();
    QTextLayout emoji{characters, font};
    const QTextLine line = layOutAlone(emoji);
    glyphs->advance = line.horizontalAdvance();
    for (QGlyphRun run : line.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= line.ascent();
        run.setPositions(positions);
        run.setUnderline(false);
        glyphs->runs.append(run);
    }
    QTextLayout standIn{characters, withLetterSpacing(withoutFallbacks(font), 0)};
    glyphs->standInSpacing = glyphs->advance - layOutAlone(standIn).horizontalAdvance();
    QTextLayout widened{characters, withLetterSpacing(withoutFallbacks(font), glyphs->standInSpacing)};
    glyphs->standInAdvance = layOutAlone(widened).horizontalAdvance();
    return glyphs;
}

qsizetype bytesOf(const EmojiKey& key, const EmojiGlyphs& glyphs) {
    const auto side = static_cast<qsizetype>(std::ceil(glyphs.advance));
    qsizetype bytes = side * side * 4 + qsizetype{sizeof(EmojiKey) + sizeof(EmojiGlyphs)} +
                      key.characters.size() * qsizetype{sizeof(QChar)};
    for (const QGlyphRun& run : glyphs.runs)
        bytes +=
            qsizetype{sizeof(QGlyphRun)} + run.glyphIndexes().size() * qsizetype{sizeof(quint32) + sizeof(QPointF)};
    return bytes;
}

std::shared_ptr<const EmojiGlyphs> glyphsOf(MeasuredEmoji& measured, const QString& characters, const QFont& font) {
    EmojiKey key{characters, font};
    if (const auto* known = measured.find(key))
        return *known;
    auto glyphs = measure(characters, font);
    const qsizetype bytes = bytesOf(key, *glyphs);
    measured.insert(std::move(key), glyphs, bytes);
    return glyphs;
}

/// A text of emoji often repeats one, so the glyphs of the emoji before are taken again where they fit, without
/// looking for its font and its glyphs anew.
class Repeats {
public:
    explicit Repeats(MeasuredEmoji& measured) : measured_(measured) {}

    std::shared_ptr<const EmojiGlyphs> glyphsOf(QStringView characters, const TextFormat& format, TextFonts& fonts) {
        if (glyphs_ && characters == characters_ && (&format == format_ || format == *format_))
            return glyphs_;
        characters_ = characters;
        format_ = &format;
        glyphs_ = velquo::glyphsOf(measured_, characters.toString(), fonts.fontFor(format));
        return glyphs_;
    }

private:
    MeasuredEmoji& measured_;
    QStringView characters_;
    const TextFormat* format_ = nullptr;
    std::shared_ptr<const EmojiGlyphs> glyphs_;
};

} // namespace

FoundEmoji findEmoji(const StyledText& text, const QString& shown, TextFonts& fonts) {
    FoundEmoji found;
    std::unordered_set<const EmojiGlyphs*> kept;
    EmojiTest emojiTest;
    Repeats repeats{Caches::current().get<MeasuredEmoji>()};
    std::optional<QTextBoundaryFinder> graphemes;
    for (int index = 0; index < shown.size();) {
        const char32_t character = codePointAt(shown, index);
        const TextFormat& format = *text.formatAt(index);
        int next = index + (QChar::requiresSurrogates(character) ? 2 : 1);
        if (emojiTest.isEmoji(character, format)) {
            if (!graphemes)
                graphemes.emplace(QTextBoundaryFinder::Grapheme, shown);
            graphemes->setPosition(index);
            if (graphemes->isAtBoundary()) {
                // The rest of the character starts no other emoji.
                next = static_cast<int>(graphemes->toNextBoundary());
                const bool isOneFormat = text.runsIn({index, next}).size() == 1;
                if (isOneFormat && next - index <= MAX_EMOJI_LENGTH) {
                    auto glyphs = repeats.glyphsOf(QStringView{shown}.sliced(index, next - index), format, fonts);
                    found.emoji.push_back({.range = {index, next},
                                           .color = QColor{format.color.value_or(0)}.rgba(),
                                           .glyphs = glyphs.get()});
                    if (kept.insert(glyphs.get()).second)
                        found.glyphs.push_back(std::move(glyphs));
                }
            }
        }
        index = next;
    }
    return found;
}

QFont withLetterSpacing(QFont font, double letterSpacing) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

QTextOption textOption() {
    QTextOption option{Qt::AlignLeft | Qt::AlignAbsolute};
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    return option;
}

} // namespace velquo
