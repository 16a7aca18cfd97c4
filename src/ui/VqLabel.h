#pragma once

#include "kxlibrary/mui/KxUIBuilders.h"

namespace velquo {

/// The pad's label.
class VqLabel : public KxLabel {
public:
    /// What `suitText` adds to the width and the height of the text.
    static int TEXT_HGAP();
    static constexpr int TEXT_VGAP = 6;

    static std::shared_ptr<VqLabel> create(const QString& text, double width, double height,
                                           Container* parent = nullptr, double x = 0, double y = 0,
                                           int size = KxUILabelUtils::DEFAULT_FONT_SIZE,
                                           Rgb color = KxUILabelUtils::DEFAULT_COLOR,
                                           TextAlign align = TextAlign::CENTER);

    /// Fits the label to its text; it stays where it is.
    void suitText();
    /// Shows the text and fits the label to it. A text that needs more than `maxWidth` is cut between
    /// whole characters to fit, and then gives up some more for a final "..".
    void setTextWithin(const QString& text, int maxWidth, int givenUpForDots = 3);
};

} // namespace velquo
