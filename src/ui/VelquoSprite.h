#pragma once

#include "platform/display/Sprite.h"
#include "ui/IUIComponent.h"

namespace velquo {

/// A lighter base of pad views, without a keep flag: it empties itself for good when it first leaves the stage.
class VelquoSprite : public Sprite, public IUIComponent {
public:
    /// Holds the size that `setSize` was given.
    QRectF rect;

    void resize() override {}
    void moveto(double x, double y) override { setPosition(x, y); }
    void setSize(double width, double height) override { rect.setSize({width, height}); }
    void updateLanguage() override {}
    void destroy() override {}

protected:
    void constructed() override;
    /// Where a view builds itself.
    virtual void init() {}

private:
    void onRemovedFromStage();
};

} // namespace velquo
