/*
 * Reads a small HTML-like markup into styled text and writes styled text back as such markup. The
 * reader cuts pieces off the front of one view: a tag opens or closes an element on a stack, and
 * text is decoded and appended in the format of the innermost open element. Broken or unknown
 * markup is no error: it is kept as text or dropped. The writer gives each run its own complete
 * set of tags, escaped so that the reader's decoding restores the characters.
 */
#include "platform/text/Markup.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velquo {
namespace {

// An opening tag beyond this depth is ignored, and the text after it keeps the format of the 64th
// element.
constexpr std::size_t MAX_NESTING = 64;
/// Each pair of a face and a size takes Qt milliseconds to load.
constexpr std::size_t MAX_FONTS = 12;
// The searched stretch includes the semicolon, so a name has at most nine characters; "#x10FFFF",
// with eight, fits.
constexpr qsizetype MAX_ENTITY_LENGTH = 10;

// QChar::isLetter alone would accept the letters of other scripts too.
bool isAsciiLetter(QChar character) {
    return character.unicode() < 0x80 && character.isLetter();
}

/// The character of an entity, given what stands between its `&` and its `;`.
std::optional<char32_t> entityValue(QStringView name) {
    static constexpr std::array<std::pair<QStringView, char32_t>, 6> NAMED{
        {{u"amp", U'&'}, {u"lt", U'<'}, {u"gt", U'>'}, {u"quot", U'"'}, {u"apos", U'\''}, {u"nbsp", U'\u00A0'}}};
    for (const auto& [known, value] : NAMED) {
        if (name == known)
            return value;
    }
    if (!name.startsWith(u'#'))
        return std::nullopt;
    const bool isHex = name.startsWith(u"#x", Qt::CaseInsensitive);
    // A failed or overflowing conversion gives 0, so the test for 0 below refuses it together with
    // a real zero. "#65" and "#x41" both give "A".
    const char32_t code = name.sliced(isHex ? 2 : 1).toUInt(nullptr, isHex ? 16 : 10);
    if (code == 0 || code > QChar::LastValidCodePoint || QChar::isSurrogate(code))
        return std::nullopt;
    return code;
}

QString decodeEntities(QStringView text) {
    QString decoded;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype nameLength = text[at] == u'&' ? text.mid(at + 1, MAX_ENTITY_LENGTH).indexOf(u';') : -1;
        if (const auto value = nameLength > 0 ? entityValue(text.sliced(at + 1, nameLength)) : std::nullopt) {
            decoded += QStringView{QChar::fromUcs4(*value)};
            // For "&lt;b" this moves from 0 to the semicolon at 3, and the loop steps on to "b".
            // Decoded characters are not scanned again, so "&amp;lt;" becomes "&lt;" and no more.
            at += nameLength + 1;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

/// "#0" is black and "#3d7ec" is 0x03D7EC; of more than six digits the last six count.
std::optional<std::uint32_t> parseColor(QStringView text) {
    // Stays false without a leading "#", so a missing attribute, passed in as an empty text, gives
    // no colour instead of black.
    bool isValid = false;
    const std::uint32_t color = text.startsWith(u'#') ? text.sliced(1).right(6).toUInt(&isValid, 16) : 0;
    return isValid ? std::optional{color} : std::nullopt;
}

/// "+2" and "-2" are relative to the present size.
std::optional<double> parseSize(QStringView text, double present) {
    bool isValid = false;
    const int number = text.toInt(&isValid);
    if (!isValid)
        return std::nullopt;
    // toInt has already taken the sign into the number. At a present size of 12, "+2" gives 14 and
    // "-2" gives 10, while "-20" would give -8 and is raised to 1.
    const bool isRelative = text.startsWith(u'+') || text.startsWith(u'-');
    return std::clamp<double>(isRelative ? present + number : number, 1, MAX_MARKUP_FONT_SIZE);
}

struct Tag {
    QString name;
    bool isClosing = false;
    // Views into the markup, in its order and still encoded. Of a repeated key, the first value
    // counts.
    std::vector<std::pair<QStringView, QStringView>> attributes;

    [[nodiscard]] std::optional<QString> attribute(QStringView wanted) const {
        for (const auto& [key, value] : attributes) {
            if (key.compare(wanted, Qt::CaseInsensitive) == 0)
                return decodeEntities(value);
        }
        return std::nullopt;
    }
};

/// What an element changes in the text inside it; nothing for an element that carries no format.
std::optional<TextFormat> formatOf(const Tag& tag, const TextFormat& present) {
    // Plain comparisons suffice, because takeTag has lower-cased the name.
    if (tag.name == u"b")
        return TextFormat{.bold = true};
    if (tag.name == u"i")
        return TextFormat{.italic = true};
    if (tag.name == u"u")
        return TextFormat{.underline = true};
    if (tag.name == u"a")
        return TextFormat{.url = tag.attribute(u"href")};
    if (tag.name != u"font")
        return std::nullopt;
    // An attribute that is missing leaves its field unset, as does a size or colour that cannot be
    // parsed.
    return TextFormat{
        .font = tag.attribute(u"face"),
        .size = parseSize(tag.attribute(u"size").value_or(""), present.size.value_or(TextFormat::DEFAULT_SIZE)),
        .color = parseColor(tag.attribute(u"color").value_or(""))};
}

/// Walks the markup once, from left to right.
class MarkupReader {
public:
    MarkupReader(QStringView markup, const TextFormat& base, int maxLength)
        : rest_{markup}, base_{base}, maxLength_{maxLength} {}

    StyledText read() && {
        while (!rest_.isEmpty() && result_.length() <= maxLength_) {
            // takeTag uses up the rest even when it finds no end of the tag, so the start is kept
            // to add all of that as text.
            const QStringView start = rest_;
            if (!isAtTag()) {
                // The first character may be a "<" that starts no tag, as in "1 < 2". Searching
                // from it would take nothing, and the loop would never advance.
                rest_ = rest_.sliced(1);
                takeUntil([](QChar character) { return character == u'<'; });
                addText(start.chopped(rest_.size()));
            } else if (const auto tag = takeTag()) {
                apply(*tag);
            } else {
                addText(start);
            }
        }
        return std::move(result_);
    }

private:
    // Holds the complete format inside the element, not just its changes, so removing elements
    // from the stack is enough to restore the outer format.
    struct Element {
        QString name;
        TextFormat format;
    };

    [[nodiscard]] const TextFormat& format() const { return open_.empty() ? base_ : open_.back().format; }

    [[nodiscard]] bool isAtTag() const {
        const qsizetype nameAt = rest_.startsWith(u"</") ? 2 : 1;
        return rest_.startsWith(u'<') && nameAt < rest_.size() && isAsciiLetter(rest_[nameAt]);
    }

    bool take(QChar character) {
        const bool isThere = rest_.startsWith(character);
        if (isThere)
            rest_ = rest_.sliced(1);
        return isThere;
    }

    // Leaves the end character in place, and takes everything when there is none.
    QStringView takeUntil(auto isEnd) {
        const QStringView taken = rest_.first(std::ranges::find_if(rest_, isEnd) - rest_.begin());
        rest_ = rest_.sliced(taken.size());
        return taken;
    }

    void skipBlanks() {
        takeUntil([](QChar character) { return !character.isSpace(); });
    }

    QStringView takeName() {
        return takeUntil([](QChar character) { return !isAsciiLetter(character) && !character.isDigit(); });
    }

    QStringView takeValue() {
        skipBlanks();
        for (const QChar quote : {u'\'', u'"'}) {
            // A quoted value may contain blanks and ">". A quote without a partner in the rest of
            // the markup counts as part of an unquoted value.
            if (rest_.startsWith(quote) && rest_.indexOf(quote, 1) > 0) {
                take(quote);
                const QStringView value = takeUntil([quote](QChar character) { return character == quote; });
                take(quote);
                return value;
            }
        }
        return takeUntil([](QChar character) { return character.isSpace() || character == u'>'; });
    }

    /// Nothing when the markup ends before the tag does.
    std::optional<Tag> takeTag() {
        take(u'<');
        Tag tag;
        tag.isClosing = take(u'/');
        tag.name = takeName().toString().toLower();
        while (!rest_.isEmpty()) {
            if (take(u'>'))
                return tag;
            const QStringView key = takeName();
            if (key.isEmpty()) {
                // Steps over blanks, slashes and stray signs; without it, a character that starts
                // no name would hold the loop here forever.
                rest_ = rest_.sliced(1);
                continue;
            }
            skipBlanks();
            // A key without "=" is dropped.
            if (take(u'='))
                tag.attributes.emplace_back(key, takeValue());
        }
        return std::nullopt;
    }

    // Decoding comes after the tags are cut out, so an encoded "<" can never start one.
    void addText(QStringView text) { result_.append(decodeEntities(text), format()); }

    void apply(const Tag& tag) {
        if (tag.isClosing)
            close(tag.name);
        else if (tag.name == u"br")
            addText(u"\n");
        else if (const auto changes = formatOf(tag, format()); changes && open_.size() < MAX_NESTING)
            open_.push_back({tag.name, format().with(withinFontLimit(*changes))});
    }

    TextFormat withinFontLimit(TextFormat changes) {
        // A tag may name only a face or only a size, so the pair to count is the one that results
        // inside the present format. A bold element, for example, results in the present pair and
        // uses up nothing.
        const TextFormat wanted = format().with(changes);
        const TextFormat font{.font = wanted.font, .size = wanted.size};
        if (std::ranges::count(fonts_, font) > 0)
            return changes;
        if (fonts_.size() < MAX_FONTS) {
            fonts_.push_back(font);
        } else {
            // Face and size go together, since either alone could make another new pair. Other
            // changes, such as the colour, remain.
            changes.font.reset();
            changes.size.reset();
        }
        return changes;
    }

    /// Also closes whatever was left open inside the element.
    void close(const QString& name) {
        // With "b" and then "i" open, closing "b" finds it from the back; base() points one past
        // it, at "i", so std::prev is needed to erase both. A name that is not open changes
        // nothing.
        const auto innermost = std::ranges::find(open_.rbegin(), open_.rend(), name, &Element::name);
        if (innermost != open_.rend())
            open_.erase(std::prev(innermost.base()), open_.end());
    }

    QStringView rest_;
    // Held by reference, so the caller's format must outlive the reader.
    const TextFormat& base_;
    int maxLength_;
    std::vector<Element> open_;
    // The base font takes the first place, which leaves eleven for the markup. Declared after
    // base_, because its initial value reads it.
    std::vector<TextFormat> fonts_{{.font = base_.font, .size = base_.size}};
    StyledText result_;
};

QString fontAttributes(const TextFormat& format) {
    QString attributes;
    if (format.font)
        attributes += " face='" + escapeMarkupAttribute(*format.font) + "'";
    if (format.color)
        attributes += QString{" color='#%1'"}.arg(*format.color, 6, 16, QChar{u'0'});
    // Written without decimals, because parseSize accepts whole numbers only.
    if (format.size)
        attributes += QString{" size='%1'"}.arg(*format.size, 0, 'f', 0);
    return attributes;
}

QString writeRun(const QString& text, const TextFormat& format) {
    // Escaped before any tag is added, or the tags themselves would be escaped. Each wrap then
    // encloses the ones before, so a link is innermost and the font outermost.
    QString markup = escapeMarkup(text);
    const auto wrap = [&](const QString& name, const QString& attributes = {}) {
        markup = "<" + name + attributes + ">" + markup + "</" + name + ">";
    };
    if (format.url)
        wrap("a", " href='" + escapeMarkupAttribute(*format.url) + "'");
    if (format.underline.value_or(false))
        wrap("u");
    if (format.italic.value_or(false))
        wrap("i");
    if (format.bold.value_or(false))
        wrap("b");
    if (const QString attributes = fontAttributes(format); !attributes.isEmpty())
        wrap("font", attributes);
    return markup;
}

} // namespace

// The piece of text that passes maxLength is still appended whole before reading stops, so the
// result can be longer than maxLength.
StyledText readMarkup(QStringView markup, const TextFormat& base, int maxLength) {
    return MarkupReader{markup, base, maxLength}.read();
}

QString writeMarkup(const StyledText& text) {
    QString markup;
    for (const auto& run : text.runs())
        markup += writeRun(text.text().sliced(run.range.begin, run.range.length()), run.format);
    return markup;
}

QString escapeMarkup(QString text) {
    // The ampersand must come first: done last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    return text.replace(u'&', "&amp;").replace(u'<', "&lt;").replace(u'>', "&gt;");
}

QString escapeMarkupAttribute(const QString& text) {
    // The quotes come after escapeMarkup for the same reason. A bare quote would end the value
    // early in takeValue, which looks for it before anything is decoded.
    return escapeMarkup(text).replace(u'\'', "&apos;").replace(u'"', "&quot;");
}

} // namespace velquo
