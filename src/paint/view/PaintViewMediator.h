#pragma once

#include "paint/view/PaintViewEvents.h"
#include "platform/wiring/Mediator.h"

namespace velquo {

class IFileModel;
class PaintView;
class VqButton;

/// Binds a canvas to the bus. Of the events that name a file it takes only those of the canvas's own.
class PaintViewMediator : public Mediator<PaintView> {
protected:
    void onRegister() override;

private:
    template <typename EventClass, typename Handler>
    void addFileListener(EventType type, Handler handler);
    void listenToPages();
    void listenToControls();
    void listenToCanvas();

    void draw(std::vector<PaintVO> records);
    void onChanged(PaintViewEvent& event);

    Inject<IFileModel> fileModel{this};
};

/// Binds the display of one object to the bus, and gives it its delete button.
class PaintSpriteMediator : public Mediator<PaintSprite> {
protected:
    void onRegister() override;

private:
    void followSelection();
    void onSetSelect(PaintViewEvent& event);
    void onUnselect();
    void onDelete(PaintEvent& event);

    Inject<IFileModel> fileModel{this};
    std::shared_ptr<VqButton> deleteButton_;
};

} // namespace velquo
