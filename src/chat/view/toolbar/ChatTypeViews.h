#pragma once

#include "chat/view/VqChatPopup.h"

#include <array>

namespace velquo {

class VqButton;

/// The chat types that the user can pick, in the order of the pop-up.
enum class ChatTypeChoice { NORMAL, RED_BALLOON, BLUE_BALLOON, ASSISTANT };

/// One button for each choice.
class ChatTypeButtons {
public:
    struct Skins {
        const char* enabled;
        const char* disabled;
    };
    static constexpr std::array CHOICES{ChatTypeChoice::NORMAL, ChatTypeChoice::RED_BALLOON,
                                        ChatTypeChoice::BLUE_BALLOON, ChatTypeChoice::ASSISTANT};

    void create(Container& parent, const std::array<Skins, CHOICES.size()>& skins,
                const Callback<ChatTypeChoice>& onClick);
    VqButton& operator[](ChatTypeChoice choice) const { return *buttons_[static_cast<std::size_t>(choice)]; }
    void setEnabledBalloon(bool enabled) const;

private:
    std::array<std::shared_ptr<VqButton>, CHOICES.size()> buttons_;
};

/// The tool bar's button that shows the chosen chat type.
class VqChatTypeBtnView : public VqSprite {
public:
    /// `onClick` gets the choice that is shown.
    explicit VqChatTypeBtnView(Callback<ChatTypeChoice> onClick) : onClick_(std::move(onClick)) {}

    void showChoice(ChatTypeChoice shown);
    void setEnabledBalloon(bool enabled) { buttons_.setEnabledBalloon(enabled); }

protected:
    void createChildren() override;

private:
    Callback<ChatTypeChoice> onClick_;
    ChatTypeButtons buttons_;
};

/// Offers the chat types other than the present one.
class VqChatTypePopupView : public VqChatPopup {
public:
    Callback<ChatTypeChoice> onChatTypeFunc;

    /// Closes the pop-up instead when it is open.
    void show(ChatTypeChoice present);
    void setEnabledBalloon(bool enabled) { buttons_.setEnabledBalloon(enabled); }

protected:
    void createChildren() override;

private:
    void onPicked(ChatTypeChoice choice);

    ChatTypeButtons buttons_;
};

} // namespace velquo
