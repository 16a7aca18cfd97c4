#pragma once

#include "kxlibrary/mui/KxRadioButton.h"

namespace velquo {

/// The pad's push button.
class VqButton : public KxButton {
public:
    /// Takes skin ids; an empty `skinDisable` is none. The button has the size of its up picture.
    static std::shared_ptr<VqButton> create(const QString& skinup, const QString& skindown,
                                            const QString& skinDisable = {}, Container* container = nullptr, int sx = 0,
                                            int sy = 0, Callback<> onClick = {});

    /// Fits the label to its text and centres it on the button.
    void suitText();
    /// Gives the button a text, and centres it.
    void setCaption(const QString& text, int fontSize, Rgb color);
};

/// The pad's toggle.
class VqRadioButton : public KxRadioButton {
public:
    /// As `VqButton::create`; the down picture shows while the button is selected.
    static std::shared_ptr<VqRadioButton> create(const QString& skinup, const QString& skindown,
                                                 const QString& skinDisable = {}, Container* container = nullptr,
                                                 int sx = 0, int sy = 0, Callback<> onClick = {});
};

/// The pad's set of toggles, of which a tap selects one.
class VqRadioGroup : public KxRadioGroup {};

} // namespace velquo
