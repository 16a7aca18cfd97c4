#pragma once

#include "paint/bars/PaintBar.h"

namespace velquo {

/// A disc with a dot of the current colour and size, which opens a list of colours and a list of sizes.
class PaintColorAndLineBar final : public PaintBar {
public:
    enum class SizeKind { LINE, FONT };

    /// Whether a tap on the disc opens the sizes too.
    bool lineEnabled = false;

    static Rgb getColorByIndex(int index);
    static int getLineSizeByIndex(int index);
    static int getFontSizeByIndex(int index);

    /// The callbacks get the index picked. The bar itself changes nothing.
    void setColorChangeFunc(Callback<int> onColor) { onColor_ = std::move(onColor); }
    void setSizeChangeFunc(Callback<int> onSize) { onSize_ = std::move(onSize); }

    /// Each closes its list.
    void setColorCurrent(Rgb color);
    void setLineCurrent(double thickness, SizeKind kind = SizeKind::LINE);

    Node& handle() override { return *this; }
    void updatePosition(Quadrant quadrant) override;
    void hide() override;

protected:
    void createChildren() override;

private:
    void onDiscTap();
    void drawDot();

    PopupList sizes_;
    PopupList colors_;
    std::shared_ptr<Shape> dot_;
    Rgb dotColor_ = 0;
    double dotRadius_ = 0;
    Callback<int> onColor_;
    Callback<int> onSize_;
};

} // namespace velquo
