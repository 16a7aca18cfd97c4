#pragma once

#include "ui/VqSprite.h"

// What the voice dialog and the vote panel have in common.

namespace velquo {

class VqLabel;

inline constexpr Rgb DIALOG_TEXT_COLOR = 0x666666;

/// A label just large enough for its text.
std::shared_ptr<VqLabel> addFittedLabel(Container& parent, const QString& text, int fontSize,
                                        Rgb color = DIALOG_TEXT_COLOR);

/// An invisible sheet over the whole stage that takes every touch, with the dialog in its middle.
class ModalToolDialog : public VqSprite {
protected:
    /// Adds the dialog, which has the size of its ground picture.
    std::shared_ptr<VqSprite> addDialog(const QString& groundSkin);
};

/// An icon and a text, centred in the title strip of a dialog. It takes no touches.
class ToolDialogTitle : public VqSprite {
public:
    ToolDialogTitle(QString iconSkin, int dialogWidth) : iconSkin_(std::move(iconSkin)), dialogWidth_(dialogWidth) {}

    void setlael(const QString& text);

protected:
    void createChildren() override;

private:
    QString iconSkin_;
    int dialogWidth_;
    std::shared_ptr<VqLabel> label_;
};

/// The word "close" in the top right corner of a dialog.
class VqSettingSelfCloseBtnView : public VqSprite {
public:
    VqSettingSelfCloseBtnView(Callback<> onClose, int dialogWidth)
        : onClose_(std::move(onClose)), dialogWidth_(dialogWidth) {}

protected:
    void createChildren() override;

private:
    Callback<> onClose_;
    int dialogWidth_;
};

} // namespace velquo
