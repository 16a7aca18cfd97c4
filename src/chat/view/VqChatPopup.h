#pragma once

#include "ui/OutsideTap.h"
#include "ui/VqSprite.h"

namespace velquo {

/// The base of the chat's pop-ups: hidden at first, and hidden again by a tap anywhere else.
class VqChatPopup : public VqSprite {
public:
    virtual void hide();

protected:
    void initialize() override { setVisible(false); }
    void open();

private:
    OutsideTap outsideTap_{*this, {this, &VqChatPopup::hide}};
};

} // namespace velquo
