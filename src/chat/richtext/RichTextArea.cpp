/*
 * Shows smileys inside text by swapping chat codes for blank characters and laying icons over
 * them. A text change runs through followText: findPlaceholders drops icons whose blank is gone,
 * convert swaps new codes, and refresh places the icons. The field's text is the source of truth,
 * since a blank's font name ties it to its icon; the indexes in icons_ are a copy that an edit can
 * make stale until findPlaceholders runs. Reading the text back puts the codes in again.
 */
#include "chat/richtext/RichTextArea.h"

#include "chat/richtext/SmileyIcons.h"
#include "chat/smiley/SmileyDataHelper.h"
#include "platform/base/BoundedCache.h"
#include "platform/base/Caches.h"
#include "platform/base/Concat.h"
#include "platform/base/Numbers.h"
#include "platform/device/System.h"
#include "platform/text/Markup.h"
#include "ui/style/FontConstants.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace velquo {
namespace {

constexpr char MARK_SEPARATOR[] = "[@6dn@]";

/// Finds the smiley codes of a text from left to right, searching the text once for each code.
class CodeFinder {
public:
    struct Match {
        const SmileyVO* smiley;
        TextRange range;
    };

    // Matches point into the given list, so it must outlive the finder unchanged. Empty codes are
    // left out, because indexOf finds an empty string everywhere and next would never run dry.
    CodeFinder(QString text, const SmileyList& smileys) : text_(std::move(text)) {
        for (const SmileyVO& smiley : smileys) {
            if (!smiley.iconStr.isEmpty())
                candidates_.push_back(search(smiley, 0));
        }
    }

    /// Of two codes at one position, the earlier in the list.
    std::optional<Match> next() {
        std::erase_if(candidates_, [](const Match& candidate) { return candidate.range.begin < 0; });
        if (candidates_.empty())
            return std::nullopt;
        const Match first = std::ranges::min(candidates_, {}, [](const Match& match) { return match.range.begin; });
        // Codes that begin inside the match are searched again from its end, so matches never
        // overlap. After a match at 3 to 8, a candidate at 5 is searched from 8 on, and one at 10
        // stays.
        for (Match& candidate : candidates_) {
            if (candidate.range.begin < first.range.end)
                candidate = search(*candidate.smiley, first.range.end);
        }
        return first;
    }

private:
    Match search(const SmileyVO& smiley, int from) const {
        const auto begin = static_cast<int>(text_.indexOf(smiley.iconStr, from));
        return {&smiley, {begin, begin + static_cast<int>(smiley.iconStr.size())}};
    }

    QString text_;
    std::vector<Match> candidates_;
};

/// The widths of a bare placeholder in the default font, by size. A smiley's size is one of the catalogue's few.
struct PlaceholderWidths : BoundedCache<double, double> {
    PlaceholderWidths() : BoundedCache{64 * 1024} {}
};

/// Measured once for each size: a message may hold a hundred.
double placeholderWidth(double size) {
    auto& widths = Caches::current().get<PlaceholderWidths>();
    if (const double* known = widths.find(size))
        return *known;
    const double width = TextLayout{{RichTextArea::PLACEHOLDER, {.size = size}}, {}}.width();
    widths.insert(size, width, 2 * qsizetype{sizeof(double)});
    return width;
}

/// Makes a placeholder as high as the icon, and two pixels wider.
TextFormat placeholderFormat(const Node& icon) {
    // The font is left unset, since it holds the mark.
    TextFormat format{.size = icon.height()};
    // For a 24 by 24 icon and a blank 24 wide, the spacing is 24 - 22 = 2, which gives 26 in all.
    format.letterSpacing = icon.width() - toInt32(placeholderWidth(icon.height()) - 2);
    return format;
}

} // namespace

RichTextArea::RichTextArea(double width, double height) {
    textField_->setDefaultTextFormat({.font = FontConstants::DEFAULT_FONT, .letterSpacing = 0});
    textField_->setMultiline(true);
    textField_->setWidth(width);
    textField_->setHeight(height);
    textField_->addEventListener(TextEvent::CHANGE, this, &RichTextArea::followText);
    textField_->addEventListener(TextEvent::SCROLL, this, &RichTextArea::refresh);
    overlay_->setMouseEnabled(false);
    overlay_->setMouseChildren(false);
}

void RichTextArea::constructed() {
    addChild(textField_);
    addChild(overlay_);
}

QString RichTextArea::richText() const {
    return writeMarkup(revert());
}

void RichTextArea::setRichText(const QString& markup) {
    clear();
    appendRichText(markup);
}

void RichTextArea::appendRichText(const QString& markup) {
    StyledText text = readMarkup(markup, textField_->defaultTextFormat(), MAX_MARKUP_TEXT);
    // Text of 5000 characters keeps its first 4000 and gets the ellipsis as number 4001. The limit
    // counts the added piece alone, not what the field already holds.
    if (text.length() > MAX_MARKUP_TEXT)
        text.replace({MAX_MARKUP_TEXT, text.length()}, {"…", textField_->defaultTextFormat()});
    const int end = textField_->length();
    textField_->replaceText({end, end}, text);
    followText();
}

void RichTextArea::insertRichText(const QString& text, TextRange range) {
    textField_->replaceText(range, text);
    followText();
    foucs();
}

void RichTextArea::insertRichText(const QString& text) {
    // The caret is counted from the end, because converting shortens the text before it. With 10
    // characters and 4 to 6 selected, 4 lie behind; a code of 7 that becomes one blank leaves 9,
    // so the caret goes to 5.
    const int charactersBehind = textField_->length() - textField_->selection().end;
    insertRichText(text, textField_->selection());
    const int caret = textField_->length() - charactersBehind;
    textField_->setSelection(caret, caret);
}

void RichTextArea::replaceImageByImgId(int number, const QString& text) {
    if (number >= 0 && number < getSpirteCount())
        insertRichText(text, {icons_[number].index, icons_[number].index + 1});
}

void RichTextArea::removeSprite(TextRange range) {
    std::erase_if(icons_, [&](const Icon& icon) {
        const bool goes = range.contains(icon.index);
        if (goes)
            overlay_->removeChild(icon.item);
        return goes;
    });
}

void RichTextArea::removeLastSprite() {
    replaceImageByImgId(getSpirteCount() - 1, {});
}

void RichTextArea::clear() {
    textField_->setText({});
    followText();
}

void RichTextArea::resizeTo(double width, double height) {
    textField_->setWidth(width);
    textField_->setHeight(height);
    refresh();
}

void RichTextArea::followText() {
    // Finding comes first, so that icons whose blanks were deleted free their room before convert
    // counts it.
    findPlaceholders();
    convert();
    refresh();
}

void RichTextArea::convert() {
    const QScopedValueRollback converting{isConverting_, true};
    // The finder works on the text as it was before the first swap, so later ranges are moved back
    // by what was saved. With codes at 2 to 8 and 10 to 16, the first saves 5 characters and the
    // second is replaced at 5 to 11.
    CodeFinder finder{textField_->text(), smileys_};
    int shortenedBy = 0;
    for (int room = MAX_ICONS - getSpirteCount(); room > 0; --room) {
        const auto match = finder.next();
        if (!match)
            break;
        addIcon(*match->smiley, {match->range.begin - shortenedBy, match->range.end - shortenedBy});
        shortenedBy += match->range.length() - 1;
    }
    // Older icons behind a swapped code still have their former index, and new ones stand at the
    // list's end; this sets both right before refresh.
    findPlaceholders();
}

void RichTextArea::addIcon(const SmileyVO& smiley, TextRange code) {
    // The running number makes marks unique, so two icons of the same smiley can be told apart.
    const QString mark =
        concat(smiley.iconStr, MARK_SEPARATOR, static_cast<int>(smiley.iconType), MARK_SEPARATOR, "icon", ++iconsMade_);
    textField_->replaceText(code, {PLACEHOLDER, textField_->getTextFormat(code.begin).with({.font = mark})});

    // Codes are converted from the first on, so the placeholder stays where it is until the conversion ends.
    if (smiley.iconType == SmileyIconType::MOVIE_CLIP && !smiley.iconUrl.isEmpty()) {
        const auto movie = overlay_->addChild(make<SmilyIconSprite>());
        icons_.push_back({movie, smiley.iconStr, mark, code.begin});
        movie->load(smiley.iconUrl);
        fitPlaceholder(mark);
    } else if (smiley.iconType != SmileyIconType::BITMAP_DATA) {
        // An animation without a name also comes here and gets the error mark. BITMAP_DATA takes
        // neither branch and leaves a bare blank.
        const auto picture = overlay_->addChild(make<SmileyPictureSprite>());
        // The icon must be listed before loading, since the callback may run at once. It looks the
        // icon up by mark, because the list may have been sorted or shortened by then.
        icons_.push_back({picture, smiley.iconStr, mark, code.begin});
        picture->load(smiley.iconUrl, {this, [this, mark] {
                                           fitPlaceholder(mark);
                                           // Converting places every icon once at its end.
                                           if (!isConverting_)
                                               refresh();
                                       }});
    }
}

void RichTextArea::fitPlaceholder(const QString& mark) {
    // While codes are converted, every placeholder is looked for once at the end: looking after each of a hundred
    // icons took most of a balloon's turn. Only one that is not where it was put is looked for at once.
    auto icon = std::ranges::find(icons_, mark, &Icon::mark);
    if (!isConverting_ || icon == icons_.end() || !holdsItsPlaceholder(*icon)) {
        findPlaceholders();
        // Finding may erase and sort icons, so the old iterator cannot be used on.
        icon = std::ranges::find(icons_, mark, &Icon::mark);
    }
    if (icon != icons_.end())
        textField_->setTextFormat(placeholderFormat(*icon->item), {icon->index, icon->index + 1});
}

// The index is checked before the character is read. The font is compared too, because another
// icon's blank may stand there now.
bool RichTextArea::holdsItsPlaceholder(const Icon& icon) const {
    return icon.index >= 0 && icon.index < textField_->length() && textField_->text()[icon.index] == PLACEHOLDER &&
           textField_->getTextFormat(icon.index).font == icon.mark;
}

void RichTextArea::findPlaceholders() {
    constexpr int NOWHERE = -1;
    QHash<QString, int> positions;
    for (const auto& run : textField_->styledText().runs()) {
        if (run.format.font && textField_->text()[run.range.begin] == PLACEHOLDER)
            positions.insert(*run.format.font, run.range.begin);
    }
    for (Icon& icon : icons_)
        icon.index = positions.value(icon.mark, NOWHERE);
    // Icons whose mark was not found have index -1, the one position in this range.
    removeSprite({NOWHERE, NOWHERE + 1});
    std::ranges::sort(icons_, {}, &Icon::index);
}

void RichTextArea::refresh() {
    overlay_->setPosition(textField_->position());
    overlay_->setClipWindow(textField_->localBounds());
    for (const Icon& icon : icons_)
        place(icon);
}

void RichTextArea::place(const Icon& icon) {
    // The lines below the box need not be broken to hide the icons on them.
    const auto character =
        textField_->liesBelowView(icon.index) ? std::nullopt : textField_->getCharBoundaries(icon.index);
    icon.item->setVisible(character.has_value());
    if (!character)
        return;
    const QSizeF size = icon.item->localBounds().size();
    // An icon less than half as high as its character stands on the base line; others are centred.
    // An icon of 10 in a height of 40 takes the first way, one of 24 in 30 the second, at offset
    // 3.
    const bool standsOnBaseLine = character->height() / 2 > size.height();
    const double offset =
        standsOnBaseLine ? textField_->getLineMetrics(textField_->getLineIndexOfChar(icon.index)).ascent - size.height()
                         : (character->height() - size.height()) / 2;
    icon.item->setPosition(std::round(character->center().x() - size.width() / 2),
                           std::round(character->top() + offset));
}

StyledText RichTextArea::revert() const {
    StyledText text = textField_->styledText();
    // Going from the last icon to the first keeps the earlier indexes valid. With codes of 6
    // characters for blanks at 2 and 5, restoring the one at 2 first would move the other to 10.
    for (auto icon = icons_.rbegin(); icon != icons_.rend(); ++icon)
        text.replace({icon->index, icon->index + 1}, {icon->iconStr, textField_->defaultTextFormat()});
    return text;
}

RichTextEx::RichTextEx(double width, double height) : RichTextArea(width, height) {
    // The list is copied here, so the catalogue must be filled before, and later changes to it do
    // not reach this area.
    setSmileys(SmileyDataHelper::getInstance().smileyConfig());
    textField()->setWordWrap(true);
    textField()->setAutoSize(TextAutoSize::LEFT);
    // The schemes of the addresses that the chat input makes links of.
    textField()->addEventListener(TextEvent::LINK, [](const TextEvent& link) {
        System::current().openInBrowser(link.text, {u"http", u"https", u"ftp", u"mms"});
    });
}

void RichTextEx::growWithText(double maxHeight) {
    textField()->setMaxAutoHeight(maxHeight);
    textField()->setAutoSize(TextAutoSize::LEFT);
    refresh();
}

void RichTextEx::setHeight(double height) {
    // Automatic sizing ends first, so that it cannot override the given height.
    textField()->setAutoSize(TextAutoSize::NONE);
    resizeTo(width(), height);
}

} // namespace velquo
