#pragma once

#include "kxlibrary/mui/KxLabel.h"
#include "kxlibrary/mui/KxUISkin.h"

namespace velquo {

/// What a button calls when it is tapped, pressed and released.
struct KxButtonCallbacks {
    Callback<> click{};
    Callback<> down{};
    Callback<> up{};
};

/// A push button: three pictures under a label. Its logical size does not scale the pictures.
class KxButton : public KxUISprite {
public:
    void skinByClass(const SkinPicture& upSkin, const SkinPicture& downSkin, const SkinPicture& disSkin = {}) {
        skin_->skinByClass(upSkin, downSkin, disSkin);
    }
    void setSkin(KxUIButtonSkin::State state, const SkinPicture& skin) { skin_->setSkin(state, skin); }
    void setEvent(KxButtonCallbacks callbacks) { callbacks_ = std::move(callbacks); }

    void updateMouseUp() { skin_->updateMouseUp(); }
    void updateMouseDown() { skin_->updateMouseDown(); }
    KxUIButtonSkin::State shownState() const { return skin_->shownState(); }

    /// A disabled button calls no callback. It still takes touches, so listeners added to it go on hearing them.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const std::shared_ptr<KxLabel>& label() const { return label_; }
    void setText(const QString& text) { label_->setText(text); }

    void destroy() override;

protected:
    void createChildren() override;
    /// Whether the picture shows that a finger is on the button.
    virtual bool followsPointer() const { return true; }

private:
    void onClick();
    void onPress();
    void onRelease();
    void onLeave();

    std::shared_ptr<KxUIButtonSkin> skin_;
    std::shared_ptr<KxLabel> label_;
    KxButtonCallbacks callbacks_;
    bool enabled_ = true;
};

} // namespace velquo
