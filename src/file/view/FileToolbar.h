#pragma once

#include "ui/VqSprite.h"

namespace velquo {

class VqScaleToolBarView;

/// Stands in the document tab for the fit buttons, which sit in the top bar. It draws nothing.
class FileToolbar : public VqSprite {
public:
    /// A document has been opened, or closed.
    void show();
    void hide();
    /// Another tab is shown; the document stays open.
    void hideOnly() { setShown(false); }
    bool isHide() const { return !visible(); }
    bool hasFile() const { return hasFile_; }

    void selectHScaleBtn(bool inForce);
    void selectFullBtn(bool inForce);

private:
    /// Null until the top bar has built the buttons.
    std::shared_ptr<VqScaleToolBarView> toolBar();
    void setShown(bool shown);
    void onFitPage();
    void onFitWidth();

    std::weak_ptr<VqScaleToolBarView> toolBar_;
    bool hasFile_ = false;
};

/// The place of the scale slider, which the pad does not have: it stays empty.
class FileScaleSliderPanel : public VqSprite {
public:
    static constexpr int MIN = 50;
    static constexpr int MAX = 200;

    void show() {}
    void hide() {}
    void updateValue(double /*percent*/) {}
    /// Raises the percentage that a slider position from 0 to 1 stands for.
    void onSliderChange(double position);
};

} // namespace velquo
