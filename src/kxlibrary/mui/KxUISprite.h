#pragma once

#include "kxlibrary/core/KxSprite.h"

#include <QSize>

namespace velquo {

/// The base of the controls: a sprite with a logical size, which layouts work with and which is independent of what
/// it draws, and an optional background of that size. `make` runs `initialize`, then `createChildren`.
class KxUISprite : public KxSprite {
public:
    int uiWidth() const { return uiSize_.width(); }
    int uiHeight() const { return uiSize_.height(); }
    QSize uiSize() const { return uiSize_; }

    // Every setter redraws the background, which wipes whatever else was drawn into `graphics()`.

    /// Fractions are cut off.
    virtual void setUiWidth(double width);
    virtual void setUiHeight(double height);

    bool background() const { return background_; }
    void setBackground(bool shown);
    Rgb backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Rgb color);
    double backgroundAlpha() const { return backgroundAlpha_; }
    void setBackgroundAlpha(double alpha);

protected:
    void constructed() override;
    virtual void initialize() {}
    virtual void createChildren() {}

    /// Stores both sides without going through their setters.
    void storeUiSize(double width, double height);
    void updateRect();

private:
    QSize uiSize_{0, 0};
    bool background_ = false;
    Rgb backgroundColor_ = 0xFFFFFF;
    double backgroundAlpha_ = 1;
};

} // namespace velquo
