/*
 * Creates labels and fits them to their text, or cuts the text to a given width. Cutting works by
 * trial: prefixes are set on the label itself and measured.
 */
#include "ui/VqLabel.h"

#include "app/device/VqDeviceAssets.h"

#include <QTextBoundaryFinder>

namespace velquo {

int VqLabel::TEXT_HGAP() {
    return bySizeClass(7, 13);
}

std::shared_ptr<VqLabel> VqLabel::create(const QString& text, double width, double height, Container* parent, double x,
                                         double y, int size, Rgb color, TextAlign align) {
    auto label = make<VqLabel>();
    KxUILabelUtils::build(text, {width, height}, parent, {x, y}, size, color, align, label);
    return label;
}

void VqLabel::suitText() {
    setUiHeight(textField()->textHeight() + TEXT_VGAP);
    setUiWidth(textField()->textWidth() + TEXT_HGAP());
}

void VqLabel::setTextWithin(const QString& text, int maxWidth, int givenUpForDots) {
    // Changes the label on each trial, so the final text has to be set again after the search.
    const auto fits = [&](qsizetype length) {
        setText(text.first(length));
        suitText();
        return uiWidth() <= maxWidth;
    };
    // Names come from peers, and may be far too long to be worth laying out.
    if (text.size() <= maxWidth && fits(text.size()))
        return;

    std::vector<qsizetype> characterEnds;
    for (QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.left(maxWidth)); finder.toNextBoundary() >= 0;)
        characterEnds.push_back(finder.position());
    // The binary search relies on longer prefixes never being narrower. If 20 characters fit and 3
    // are given up, 17 stay before the dots; if 3 or fewer fit, only the dots are shown.
    const auto kept = std::ranges::partition_point(characterEnds, fits) - characterEnds.begin() - givenUpForDots;
    setText(text.first(kept > 0 ? characterEnds[kept - 1] : 0) + "..");
    suitText();
}

} // namespace velquo
