/*
 * Builds a strip with two counting buttons and a clear button, and passes their taps on to the
 * owner's callbacks. The counts arrive through setSteps and stay in the buttons, where the tap
 * handlers read them, so a tap is judged by the last counts given. Both setSteps and update write
 * to children that createChildren makes, so they need it to have run.
 */
#include "paint/bars/PaintDockBar.h"

#include "app/device/VqDeviceAssets.h"
#include "ui/VqButton.h"
#include "ui/VqLabel.h"

namespace velquo {

void PaintCountButton::createChildren() {
    const auto button = VqButton::create(skin_, skin_, {}, this);
    setSize(button->uiWidth(), button->uiHeight());
    label_ = VqLabel::create("0", uiWidth(), uiHeight() / 2.0, this, 0, 0, scaled(12), 0xFFFFFF);
}

void PaintCountButton::update(int count) {
    num_ = count;
    label_->setText(QString::number(count));
}

void PaintDockBar::createChildren() {
    setSize(scaled(50), scaled(200));
    graphics().beginFill(0x000000, 0.4);
    graphics().drawRoundRect(0, 0, uiWidth(), uiHeight(), scaled(16));

    undo_ = addChild(make<VqPaintUndoButton>());
    undo_->addEventListener(PointerEvent::CLICK, this, [this] {
        if (undo_->num() != 0)
            onUndoFun();
    });
    redo_ = addChild(make<VqPaintRedoButton>());
    redo_->addEventListener(PointerEvent::CLICK, this, [this] {
        if (redo_->num() != 0)
            onRedoFun();
    });
    const auto clear = VqButton::create("p_dock_3", "p_dock_3", {}, this, 0, 0, {this, [this] { onClearFun(); }});

    const QPoint first = scaled(QPoint{8, 24});
    // The clear button's height sets the spacing of all three, so it has to exist before this
    // line.
    const QPoint step{0, clear->uiHeight() + scaled(25)};
    undo_->setPosition(first);
    redo_->setPosition(first + step);
    clear->setPosition(first + 2 * step);
}

void PaintDockBar::setSteps(PaintSteps steps) {
    undo_->update(steps.undoCount);
    redo_->update(steps.redoCount);
}

} // namespace velquo
