#pragma once

#include "configs/layout/RegionLayouts.h"
#include "view/main/RegionView.h"

namespace velquo {

class VqButton;
class VqLabel;
class VqRadioButton;

/// The chat button, with a badge that counts the messages which came while the chat column was closed.
class VqChatMessageBtnView : public VqSprite {
public:
    /// `onClick` toggles the chat column.
    explicit VqChatMessageBtnView(Callback<> onClick) : onClick_(std::move(onClick)) {}

    bool selected() const;
    void closeMessageBtn();
    void showUnread(int count);

protected:
    void createChildren() override;

private:
    void onTap();

    Callback<> onClick_;
    std::shared_ptr<VqRadioButton> plainButton_;
    std::shared_ptr<VqButton> unreadButton_;
    std::shared_ptr<VqLabel> count_;
};

/// The right end of the top bar: the document's fit buttons, the drawing toggle, chat and exit.
class TopButtonView : public RegionView<VqUITopButtonViewlayout> {
public:
    /// Shows or hides the drawing toggle; its state and its place stay.
    void setPaintBtn(bool shown);
    void closeMessageBtn() { chatButton_->closeMessageBtn(); }

protected:
    void createChildren() override;

private:
    void toggleDrawings();
    void requestChatColumn();
    void requestExit();

    /// Selected while the drawings are hidden.
    std::shared_ptr<VqRadioButton> drawingToggle_;
    std::shared_ptr<VqChatMessageBtnView> chatButton_;
};

} // namespace velquo
