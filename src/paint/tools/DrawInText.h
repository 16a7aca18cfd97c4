#pragma once

#include "paint/tools/BaseDrawIn.h"

namespace velquo {

/// Opens a text for editing at a press, a new one or the one pressed. The next press anywhere finishes it, also
/// after the brush is taken away.
class DrawInText final : public BaseDrawIn {
public:
    DrawInText() : BaseDrawIn(PaintToolType::TEXT) {}

    void completeHandler() override;
    void remove() override;

private:
    void onMouseDown(QPointF point, Node* target) override;
    void onPressOutside() override { completeHandler(); }
    void upExtendHandler() override {}
    void describe(PaintVO& record) const override;
    int newId() const override;

    void setSelection();
    void closeField();

    std::shared_ptr<TextField> field_;
    std::optional<int> editedId_; ///< None for a new text.
    bool isRemoved_ = false;      ///< No longer the canvas's brush: it only waits to finish an open text.
};

} // namespace velquo
