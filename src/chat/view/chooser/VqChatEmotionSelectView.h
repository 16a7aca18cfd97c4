#pragma once

#include "chat/view/VqChatPopup.h"

namespace velquo {

class VqChatEmotionPanelView;
class VqRadioButton;
class VqRadioGroup;
struct SmileyVO;

/// The emotion chooser: a tab of smileys for the text and a tab of magic smileys. Every pick closes it.
class VqChatEmotionSelectView : public VqChatPopup {
public:
    /// `onClosed` runs at every `hide` from now on.
    void show(Callback<> onClosed);
    void hide() override;

    /// Disabling the magic tab also switches to the smileys.
    void btnMagicEnabled(bool enabled);

    void setSmileItemClickFunc(Callback<const SmileyVO&> callback) { onSmileyPicked_ = std::move(callback); }
    void setDelButtoItemClickFunc(Callback<> callback) { onDelete_ = std::move(callback); }
    void setMagicItemClickFunc(Callback<const SmileyVO&> callback) { onMagicPicked_ = std::move(callback); }

protected:
    void createChildren() override;

private:
    enum class Tab { SMILEYS, MAGIC };

    void select(Tab tab);
    void onPicked(const SmileyVO& smiley);
    void onDeleteTapped();

    std::shared_ptr<VqChatEmotionPanelView> smileyPanel_;
    std::shared_ptr<VqChatEmotionPanelView> magicPanel_;
    std::shared_ptr<VqRadioButton> smileyTab_;
    std::shared_ptr<VqRadioButton> magicTab_;
    std::shared_ptr<VqRadioGroup> tabs_;
    Callback<const SmileyVO&> onSmileyPicked_;
    Callback<const SmileyVO&> onMagicPicked_;
    Callback<> onDelete_;
    Callback<> onClosed_;
};

} // namespace velquo
