/*
 * Shows, measures, scrolls and edits a box of formatted text. `content_` holds the text, and
 * `layout_` is a cache that `relayout` drops and `layout` builds again when something is measured
 * or painted. Text being composed exists only in the layout, so `shownIndex` turns text positions
 * into layout positions, and `textOrigin` turns layout places into places in the field. The box
 * may take its size from the layout, so the layout must depend on the set width and never on the
 * measured box. User edits arrive through the `TextEditor`, which is made when the field first
 * takes keys.
 */
#include "platform/text/TextField.h"

#include "platform/display/Stage.h"
#include "platform/events/TurnBudget.h"
#include "platform/text/Markup.h"
#include "platform/text/TextEditor.h"

#include <QPainter>

#include <cmath>

namespace velquo {
namespace {

constexpr Rgb SELECTION_COLOR = 0xBFE9F6;
constexpr double CARET_WIDTH = 1;
constexpr double MAX_TAP_TRAVEL = 12;

// Negative, infinite and NaN lengths all become 0, so the box never gets an impossible size.
double validLength(double length) {
    return std::isfinite(length) ? std::max(length, 0.0) : 0;
}

} // namespace

TextField::TextField() {
    // Kept in stage coordinates, because a field that is scrolled along with the finger would see
    // hardly any movement in its own.
    addEventListener(PointerEvent::PRESS, this, [this](PointerEvent& press) { pressedAt_ = press.stagePosition; });
    addEventListener(PointerEvent::CLICK, this, &TextField::onClick);
}

// Stands here because destroying `editor_` needs the whole `TextEditor`, which the header only
// declares.
TextField::~TextField() = default;

void TextField::setText(const QString& text) {
    setStyledText({text, defaultFormat_});
}

QString TextField::htmlText() const {
    return writeMarkup(content_);
}

void TextField::setHtmlText(const QString& markup) {
    setStyledText(readMarkup(markup, defaultFormat_));
}

void TextField::setStyledText(StyledText text) {
    // Setting the same text again keeps the layout, which spares breaking the lines anew.
    if (text == content_)
        return;
    content_ = std::move(text);
    anchor_ = std::min(anchor_, length());
    caret_ = std::min(caret_, length());
    relayout();
}

void TextField::replaceText(TextRange range, const StyledText& replacement) {
    // Cut here as well, because the positions below are reckoned from the range.
    range = content_.clamped(range);
    content_.replace(range, replacement);
    for (int* position : {&anchor_, &caret_}) {
        // A position inside the range moves behind the replacement. If {2, 5} becomes one
        // character, 4 goes to 3 and 8 goes to 6, while 2 stays. A caret at the end therefore
        // stays before appended text.
        if (*position > range.begin)
            *position = std::max(*position, range.end) - range.length() + replacement.length();
    }
    relayout();
}

void TextField::setDefaultTextFormat(const TextFormat& changes) {
    defaultFormat_ = defaultFormat_.with(changes);
    // Characters that are present carry formats of their own; an empty text is measured in the
    // default format.
    if (content_.isEmpty())
        relayout();
}

const TextFormat& TextField::getTextFormat(int index) const {
    const TextFormat* format = content_.formatAt(index);
    return format ? *format : defaultFormat_;
}

void TextField::setTextFormat(const TextFormat& changes, TextRange range) {
    content_.applyFormat(range, changes);
    relayout();
}

void TextField::setTextColor(Rgb color) {
    setDefaultTextFormat({.color = color});
    setTextFormat({.color = color});
}

void TextField::setWidth(double width) {
    if (std::exchange(size_.rwidth(), validLength(width)) != size_.width())
        relayout();
}

void TextField::setHeight(double height) {
    // The height plays no part in breaking lines, so the layout can stay.
    size_.setHeight(validLength(height));
    invalidate();
}

void TextField::setAutoSize(TextAutoSize autoSize) {
    // Measured before the mode changes, so that the box keeps the size it has grown to.
    if (autoSize == TextAutoSize::NONE)
        size_ = contentBounds().size();
    autoSize_ = autoSize;
    // Wrapped text is broken to the set width in every mode, so only unwrapped text needs a new
    // layout.
    if (wordWrap_)
        invalidate();
    else
        relayout();
}

void TextField::setMaxAutoHeight(std::optional<double> height) {
    maxAutoHeight_ = height ? std::optional{validLength(*height)} : std::nullopt;
    invalidate();
}

bool TextField::layOutWithin(const TurnBudget& budget, double height) const {
    // Reading a long text through for its emoji is a step of its own, as long as breaking one of its lines may be.
    const bool isNew = !layout_;
    const TextLayout& text = layout();
    if (isNew && budget.isSpent())
        return false;
    return text.layOutWithin(budget, height - 2 * GUTTER);
}

void TextField::setWordWrap(bool wraps) {
    wordWrap_ = wraps;
    relayout();
}

void TextField::setBackground(bool shown) {
    background_ = shown;
    invalidate();
}

void TextField::setBackgroundColor(Rgb color) {
    backgroundColor_ = color;
    invalidate();
}

void TextField::setBorder(bool shown) {
    border_ = shown;
    invalidate();
}

void TextField::setBorderColor(Rgb color) {
    borderColor_ = color;
    invalidate();
}

double TextField::textWidth() const {
    return layout().width();
}

double TextField::textHeight() const {
    // The layout of an empty text may still have a height, which `autoHeight` uses for input
    // fields.
    return content_.isEmpty() ? 0 : layout().height();
}

int TextField::numLines() const {
    return layout().lineCount();
}

TextLineMetrics TextField::getLineMetrics(int line) const {
    TextLineMetrics metrics = layout().line(line);
    metrics.x += textOrigin().x();
    metrics.y += textOrigin().y();
    return metrics;
}

int TextField::getLineIndexOfChar(int index) const {
    return layout().lineOf(shownIndex(index));
}

std::optional<QRectF> TextField::getCharBoundaries(int index) const {
    const auto bounds = layout().characterBounds(shownIndex(index));
    return bounds ? std::optional{bounds->translated(textOrigin())} : std::nullopt;
}

bool TextField::liesBelowView(int index) const {
    // The bottom is a place in the layout, as are the lines' own. The index is shifted too, since
    // line ranges count the text being composed.
    const double bottom = viewport().bottom();
    const TextLineMetrics& next = layout().line(layout().lineAt(bottom) + 1);
    return next.y >= bottom && shownIndex(index) >= next.range.begin;
}

std::optional<int> TextField::getCharIndexAtPoint(QPointF point) const {
    return layout().characterAt(point - textOrigin());
}

int TextField::maxScrollV() const {
    // The last line may use up the gutter below it.
    const double overflow = layout().height() - (contentBounds().height() - GUTTER);
    if (overflow <= 0)
        return 0;
    const int line = layout().lineAt(overflow);
    return std::min(layout().line(line).y < overflow ? line + 1 : line, numLines() - 1);
}

void TextField::setScrollV(int line) {
    scrollTo(scrollH_, line);
}

double TextField::maxScrollH() const {
    return wordWrap_ ? 0 : std::max(textWidth() - (contentBounds().width() - 2 * GUTTER), 0.0);
}

void TextField::setScrollH(double pixels) {
    scrollTo(validLength(pixels), scrollV_);
}

void TextField::scrollTo(double pixels, int line) {
    const QPointF before = textOrigin();
    scrollH_ = std::clamp(pixels, 0.0, maxScrollH());
    scrollV_ = std::clamp(line, 0, maxScrollV());
    // The origin is compared rather than the stored values, since the getters already limit these:
    // an event is raised only if the text really moves.
    if (textOrigin() == before)
        return;
    invalidate();
    dispatchEvent(TextEvent{TextEvent::SCROLL});
}

void TextField::revealCaret() {
    // Back into layout coordinates, where the caret's place does not depend on the scrolling that
    // is about to change.
    const QRectF caret = caretBounds().translated(-textOrigin());
    const QSizeF room = viewport().size();
    const int caretLine = layout().lineAt(caret.top());
    int firstLine = std::min(scrollV(), caretLine);
    while (firstLine < caretLine && caret.bottom() - layout().line(firstLine).y > room.height() + GUTTER)
        ++firstLine;
    // Sideways too the text moves just far enough to bring the caret to the nearer edge;
    // `scrollTo` cuts what goes below 0.
    scrollTo(std::clamp(scrollH(), caret.left() - room.width(), caret.left()), firstLine);
}

void TextField::setType(TextFieldType type) {
    type_ = type;
    prepareEditor();
    // A selectable field may keep the focus when it stops being an input, so its composition has
    // to be ended here.
    if (type != TextFieldType::INPUT)
        setComposition({}, 0);
    invalidate();
}

void TextField::setSelectable(bool selectable) {
    selectable_ = selectable;
    prepareEditor();
}

void TextField::prepareEditor() {
    // Once made, the editor is kept even if the field stops taking keys; `textInputClient` then no
    // longer hands it out.
    if (takesKeys() && !editor_)
        editor_ = std::make_unique<TextEditor>(*this);
    // Otherwise the on-screen keyboard would stay up, and an unfinished composition would swallow every key.
    if (!takesKeys() && hasFocus())
        stage()->setFocus(nullptr);
}

TextInputClient* TextField::textInputClient() {
    return takesKeys() ? editor_.get() : nullptr;
}

void TextField::setSelection(int anchor, int caret) {
    anchor_ = std::clamp(anchor, 0, length());
    caret_ = std::clamp(caret, 0, length());
    // The highlight changes even when nothing scrolls, so the redraw cannot be left to
    // `revealCaret`.
    invalidate();
    revealCaret();
}

void TextField::setComposition(const QString& text, int caret) {
    // `commitText` ends the composition on every call, so without this each typed character would
    // drop the layout and raise a scroll event.
    if (text == composition_ && caret == compositionCaret_)
        return;
    composition_ = text;
    compositionCaret_ = std::clamp(caret, 0, static_cast<int>(text.size()));
    // The old layout has to go first, as `revealCaret` measures the caret in the new one. The
    // event below is raised even if nothing scrolled, because the characters behind the caret have
    // moved.
    relayout();
    revealCaret();
    dispatchEvent(TextEvent{TextEvent::SCROLL});
}

void TextField::focus() {
    if (stage())
        stage()->setFocus(shared(this));
}

bool TextField::hasFocus() const {
    return stage() && stage()->focus().get() == this;
}

void TextField::onClick(const PointerEvent& click) {
    // The finger may have been scrolling the list that holds the field.
    if ((click.stagePosition - pressedAt_).manhattanLength() > MAX_TAP_TRAVEL)
        return;
    const auto index = getCharIndexAtPoint(pointerPosition());
    if (const auto url = index ? getTextFormat(*index).url : std::nullopt)
        dispatchEvent(TextEvent{TextEvent::LINK, *url});
}

const TextLayout& TextField::layout() const {
    if (layout_)
        return *layout_;
    // A width that follows the text is left open. Taking it from `contentBounds` would go round in
    // a circle, since that asks the layout.
    const TextLayout::Options options{.defaultFormat = defaultFormat_,
                                      .width =
                                          widthFollowsText() ? std::nullopt : std::optional{size_.width() - 2 * GUTTER},
                                      .wraps = wordWrap_};
    if (composition_.isEmpty()) {
        layout_ = std::make_unique<TextLayout>(content_, options);
    } else {
        // Composed text is put into a copy, so `text()` and `maxChars` do not count it until it is
        // committed.
        StyledText shown = content_;
        shown.replace({caret_, caret_}, {composition_, defaultFormat_.with({.underline = true})});
        layout_ = std::make_unique<TextLayout>(std::move(shown), options);
    }
    return *layout_;
}

// Only drops the cache, so several changes in a row cost one layout. References that `layout`
// returned before are no longer valid.
void TextField::relayout() {
    layout_.reset();
    invalidate();
}

// With `abcd`, the caret at 2 and `xy` being composed, the layout holds `abxycd`: index 1 stays 1
// and index 2 becomes 4.
int TextField::shownIndex(int index) const {
    return index < caret_ ? index : index + static_cast<int>(composition_.size());
}

// `scrollH`, `scrollV` and `textOrigin` all build on this box, so it must not use them.
QRectF TextField::contentBounds() const {
    QRectF box{{}, size_};
    if (autoSize_ != TextAutoSize::NONE)
        box.setHeight(autoHeight());
    if (widthFollowsText()) {
        box.setWidth(textWidth() + 2 * GUTTER);
        // The spare width may be negative, and the box then grows past the set one. For a set
        // width of 100, a text 57 wide makes a box of 61 and leaves 39: it moves by 19 when
        // centred, by 39 when held at the right. Rounding down keeps a centred box on whole
        // pixels.
        const double spare = size_.width() - box.width();
        if (autoSize_ != TextAutoSize::LEFT)
            box.moveLeft(autoSize_ == TextAutoSize::CENTER ? std::floor(spare / 2) : spare);
    }
    return box;
}

double TextField::autoHeight() const {
    // Asked before the full height, which would need every line of a long text to be broken.
    if (maxAutoHeight_ && layout().reachesBelow(*maxAutoHeight_ - 2 * GUTTER))
        return *maxAutoHeight_;
    // An empty input field keeps the height of its layout, so that there is room for the caret.
    return (type_ == TextFieldType::INPUT ? layout().height() : textHeight()) + 2 * GUTTER;
}

QRectF TextField::viewport() const {
    // A box smaller than its gutters has no room rather than a negative one.
    const QSizeF room = (contentBounds().size() - QSizeF{2 * GUTTER, 2 * GUTTER}).expandedTo({0, 0});
    return {{scrollH(), layout().line(scrollV()).y}, room};
}

QPointF TextField::textOrigin() const {
    // Scrolled to a line at 24, a box at 0 has its origin at 0 + 2 - 24 = -22, which puts that
    // line at 2, just below the gutter.
    return contentBounds().topLeft() + QPointF{GUTTER, GUTTER} - viewport().topLeft();
}

QRectF TextField::caretBounds() const {
    // The caret stands inside the composed text, so it takes its place there directly;
    // `shownIndex` would put it behind all of it.
    QRectF caret = layout().caretBounds(caret_ + compositionCaret_).translated(textOrigin());
    // On a whole pixel, so that the thin bar is not blurred across two.
    caret.moveLeft(std::round(caret.left()));
    caret.setWidth(CARET_WIDTH);
    return caret;
}

void TextField::paintContent(QPainter& painter) const {
    const QRectF box = contentBounds();
    const QPointF origin = textOrigin();
    painter.save();
    if (background_)
        painter.fillRect(box, toColor(backgroundColor_));
    if (border_) {
        painter.setPen(QPen{toColor(borderColor_), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin});
        painter.setBrush(Qt::NoBrush);
        // Half a pixel inwards, so that the line of width 1 covers whole pixels and stays within
        // the box.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }

    // Lines that have scrolled out must not peep through the upper gutter.
    painter.setClipRect(box.adjusted(0, scrollV() > 0 ? GUTTER : 0, 0, 0), Qt::IntersectClip);
    // Painted before the text, so that the glyphs stand on top of the highlight.
    if (hasFocus()) {
        for (const QRectF& selected : layout().rangeBounds(selection()))
            painter.fillRect(selected.translated(origin), toColor(SELECTION_COLOR));
    }
    if (editor_ && editor_->showsCaret())
        painter.fillRect(caretBounds(), toColor(defaultFormat_.color.value_or(0)));
    painter.translate(origin);
    // After the translation the clip is given in layout coordinates, which tells the layout what
    // part is to be painted.
    layout().paint(painter, painter.clipBoundingRect());
    painter.restore();
}

} // namespace velquo
