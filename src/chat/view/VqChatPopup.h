#pragma once

#include "ui/OutsideTap.h"
#include "ui/VqSprite.h"

namespace velquo {

/// The base of the chat's pop-ups: hidden at first, and hidden again by a tap anywhere else.
class VqChatPopup : public VqSprite {
public:
    virtual void hide() {
        setVisible(false);
        outsideTap_.stopWatching();
    }

protected:
    void initialize() override { setVisible(false); }

    void open() {
        setVisible(true);
        outsideTap_.watch();
    }

private:
    OutsideTap outsideTap_{*this, {this, &VqChatPopup::hide}};
};

} // namespace velquo
