#pragma once

#include "paint/PaintEvents.h"
#include "ui/VqSprite.h"

namespace velquo {

class VqLabel;

/// A button with a count above its picture.
class PaintCountButton : public VqSprite {
public:
    int num() const { return num_; }
    void update(int count);

protected:
    explicit PaintCountButton(QString skin) : skin_(std::move(skin)) {}
    void createChildren() override;

private:
    QString skin_;
    int num_ = 0;
    std::shared_ptr<VqLabel> label_;
};

/// Shows how many steps can be undone.
class VqPaintUndoButton final : public PaintCountButton {
public:
    VqPaintUndoButton() : PaintCountButton("p_dock_1") {}
};

/// Shows how many steps can be redone.
class VqPaintRedoButton final : public PaintCountButton {
public:
    VqPaintRedoButton() : PaintCountButton("p_dock_2") {}
};

/// The strip with undo, redo and clear. A button whose count is 0 calls nothing.
class PaintDockBar final : public VqSprite {
public:
    Callback<> onUndoFun;
    Callback<> onRedoFun;
    Callback<> onClearFun;

    void setSteps(PaintSteps steps);

protected:
    void createChildren() override;

private:
    std::shared_ptr<PaintCountButton> undo_;
    std::shared_ptr<PaintCountButton> redo_;
};

} // namespace velquo
