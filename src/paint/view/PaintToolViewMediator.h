#pragma once

#include "paint/view/PaintViewEvents.h"
#include "platform/wiring/Mediator.h"

namespace velquo {

class PaintToolView;
struct UserEvent;

/// Binds a tool panel to the bus; what it raises there names the panel's file and page.
class PaintToolViewMediator : public Mediator<PaintToolView> {
protected:
    void onRegister() override;

private:
    void listenToPanel();
    void listenToBus();

    void onSelectBrush(PaintViewEvent& event);
    template <typename T>
    void changeStyle(T PaintStyleVO::* property, T value);
    void raise(EventType type, PaintEvent::Data data = {});

    void onPaintAuth(UserEvent& event);
    void onOpenOrClose(PaintEvent& event);
    void applyVisibilityRule();
    bool isOwnFile(const PaintPageEvent& event) const;

    bool hasFileOpen_ = false;
};

} // namespace velquo
