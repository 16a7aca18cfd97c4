#pragma once

#include "kxlibrary/core/KxSprite.h"
#include "platform/wiring/Mediator.h"

namespace velquo {

/// What the portal asks of the splash.
struct VqLogoRemoveEvent : Event {
    static constexpr EventType REMOVE_LOGO_TO_VIEW{"VqLogoRemoveEvent.REMOVE_LOGO_TO_VIEW"};
    /// Shows the upgrade prompt.
    static constexpr EventType UPDATE_VIEW{"VqLogoRemoveEvent.UPDATE_VIEW"};

    struct Upgrade {
        QString msg;
        QString url;
    };

    explicit VqLogoRemoveEvent(EventType type, Upgrade param = {}) : Event(type), param(std::move(param)) {}

    Upgrade param;
};

/// The splash screen.
class VqBeginView : public KxSprite {
public:
    /// Shows a message over an upgrade button; a tap anywhere then opens `url` in the browser.
    void update(const QString& msg, const QString& url);

private:
    void constructed() override;
    void showImage();
    void openUpgradePage();

    std::shared_ptr<Sprite> prompt_;
    QString upgradeUrl_;
};

/// Lets the portal remove the splash or turn it into an upgrade prompt.
class VqBeginViewMediator : public Mediator<VqBeginView> {
    void onRegister() override;
};

} // namespace velquo
