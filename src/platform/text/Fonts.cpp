#include "platform/text/Fonts.h"

#include "platform/base/BoundedCache.h"
#include "platform/base/Caches.h"
#include "platform/base/Numbers.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QSet>

#include <algorithm>
#include <ranges>
#include <vector>

namespace velquo {
namespace {

constexpr int MAX_PIXEL_SIZE = 512;
constexpr std::size_t MAX_FONT_SEARCHES = 4;
constexpr auto CJK_FAMILY = "WenQuanYi Micro Hei";
constexpr auto EMOJI_FAMILY = "Noto Color Emoji";

bool isInstalled(QStringView family) {
    static const QSet<QString> installed = [] {
        QSet<QString> families;
        for (const QString& name : QFontDatabase::families())
            families.insert(name.toLower());
        return families;
    }();
    return installed.contains(family.toString().toLower());
}

// Unknown names never reach Qt: it would substitute a Latin font for them, and cache an engine for each one.
// Qt matches families in any case, but it lower-cases each name of the list again whenever a text item's font is
// resolved, which is for each item that is painted; a name that is lower case already costs it no copy.
QStringList familiesOf(const QString& fontList) {
    QStringList families;
    for (const QStringView name : fontList.tokenize(u',')) {
        if (isInstalled(name.trimmed()))
            families << name.trimmed().toString().toLower();
    }
    return families << QString{CJK_FAMILY}.toLower() << QString{EMOJI_FAMILY}.toLower();
}

bool isEmojiFamily(const QString& family) {
    return family.compare(EMOJI_FAMILY, Qt::CaseInsensitive) == 0;
}

bool isEveryday(char32_t character) {
    return character < 0x7F || (character >= U'一' && character <= U'龥');
}

/// The faces of the families that Qt draws with, opened once: a font that nobody holds may be dropped and loaded anew
/// each time. The families are installed ones, so there are few. A face counts as the character map that it answers
/// from, which Qt reads and keeps.
struct OpenFaces : BoundedCache<QString, QRawFont> {
    OpenFaces() : BoundedCache{8 * 1024 * 1024} {}
};

QRawFont faceOf(const QString& family, bool bold, bool italic) {
    auto& faces = Caches::current().get<OpenFaces>();
    QString key = QString{"%1/%2/%3"}.arg(family).arg(bold).arg(italic);
    if (const QRawFont* open = faces.find(key))
        return *open;
    QFont font{family};
    font.setBold(bold);
    font.setItalic(italic);
    QRawFont face = QRawFont::fromFont(font);
    const qsizetype bytes = key.size() * qsizetype{sizeof(QChar)} + face.fontTable("cmap").size();
    faces.insert(std::move(key), face, bytes);
    return face;
}

/// Tells the characters that neither the CJK nor the emoji font has.
class FontSearchTest {
public:
    [[nodiscard]] bool needsSearch(char32_t character) {
        if (isEveryday(character))
            return false;
        // A long text repeats its few rarer characters, and asking a font costs a search of its character map.
        if (const auto known = answers_.constFind(character); known != answers_.cend())
            return *known;
        if (everydayFonts_.empty())
            everydayFonts_ = {faceOf(CJK_FAMILY, false, false), faceOf(EMOJI_FAMILY, false, false)};
        const bool needs = std::ranges::none_of(
            everydayFonts_, [character](const QRawFont& font) { return font.supportsCharacter(character); });
        answers_.insert(character, needs);
        return needs;
    }

private:
    std::vector<QRawFont> everydayFonts_;
    QHash<char32_t, bool> answers_;
};

} // namespace

QFont fontFor(const TextFormat& format) {
    QFont font{familiesOf(format.font.value_or(""))};
    font.setPixelSize(std::clamp(toInt32(format.size.value_or(TextFormat::DEFAULT_SIZE)), 1, MAX_PIXEL_SIZE));
    font.setBold(format.bold.value_or(false));
    font.setItalic(format.italic.value_or(false));
    font.setUnderline(format.underline.value_or(false));
    font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing.value_or(0));
    // Text is scaled, rotated and drawn on transparent pixels, so its advances and edges must not depend on the screen.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont TextFonts::fontFor(const TextFormat& format) {
    return madeFor(format, FallBack::YES);
}

QFont TextFonts::firstFontFor(const TextFormat& format) {
    return madeFor(format, FallBack::NO);
}

QFont TextFonts::madeFor(const TextFormat& format, FallBack fallBack) {
    const TextFormat properties{.font = format.font,
                                .size = format.size,
                                .bold = format.bold,
                                .italic = format.italic,
                                .underline = format.underline,
                                .letterSpacing = format.letterSpacing};
    QHash<TextFormat, QFont>& fonts = fonts_[fallBack == FallBack::YES ? 0 : 1];
    if (const auto made = fonts.constFind(properties); made != fonts.cend())
        return *made;
    const QFont withFallbacks = velquo::fontFor(properties);
    const QFont font = fallBack == FallBack::YES ? withFallbacks : withoutFallbacks(withFallbacks);
    // Equal fonts share the engines that any of them loads, so from now on this one holds them all.
    QFontMetricsF{font}.ascent();
    return fonts.insert(properties, font).value();
}

QFont withoutFallbacks(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return font;
}

bool EmojiTest::isEmoji(char32_t character, const TextFormat& format) {
    if (isEveryday(character))
        return false;
    Face& face = faceFor(format);
    // A long text repeats its few emoji and their formats, and each answer asks the fonts anew.
    if (const auto known = face.answers.constFind(character); known != face.answers.cend())
        return *known;
    if (!emojiFace_.isValid())
        emojiFace_ = faceOf(EMOJI_FAMILY, false, false);
    const bool isEmoji = emojiFace_.supportsCharacter(character) &&
                         std::ranges::none_of(face.fontsBefore, [character](const QRawFont& font) {
                             return font.supportsCharacter(character);
                         });
    face.answers.insert(character, isEmoji);
    return isEmoji;
}

EmojiTest::Face& EmojiTest::faceFor(const TextFormat& format) {
    // Only these properties choose the fonts.
    const TextFormat properties{.font = format.font, .bold = format.bold, .italic = format.italic};
    if (last_ && last_->first == properties)
        return *last_->second;
    auto face = faces_.find(properties);
    if (face == faces_.end()) {
        const QStringList families = familiesOf(format.font.value_or(""));
        Face made;
        for (const QString& family :
             families | std::views::take_while([](const QString& name) { return !isEmojiFamily(name); }))
            made.fontsBefore.push_back(faceOf(family, format.bold.value_or(false), format.italic.value_or(false)));
        face = faces_.emplace(properties, std::move(made));
    }
    last_.emplace(properties, &*face);
    return *face;
}

char32_t codePointAt(const QString& text, int index) {
    const QChar unit = text.at(index);
    const bool isPair = unit.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate();
    return isPair ? QChar::surrogateToUcs4(unit, text.at(index + 1)) : unit.unicode();
}

QString affordableCharacters(const StyledText& text) {
    QString characters = text.text();
    FontSearchTest fontSearch;
    std::vector<std::pair<QChar::Script, QFont>> searches;
    const auto isAffordable = [&](char32_t character, int index) {
        const std::pair search{QChar::script(character), fontFor(*text.formatAt(index))};
        if (std::ranges::count(searches, search) == 0 && searches.size() < MAX_FONT_SEARCHES)
            searches.push_back(search);
        return std::ranges::count(searches, search) > 0;
    };

    for (int index = 0; index < text.length(); ++index) {
        const char32_t character = codePointAt(characters, index);
        const bool isPair = QChar::requiresSurrogates(character);
        if (fontSearch.needsSearch(character) && !isAffordable(character, index))
            characters.replace(index, isPair ? 2 : 1, isPair ? "□ " : "□");
        index += isPair ? 1 : 0;
    }
    return characters;
}

} // namespace velquo
