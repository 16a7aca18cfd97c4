#pragma once

#include "kxlibrary/mui/KxUISprite.h"
#include "ui/IUIComponent.h"

namespace velquo {

/// The base of the pad's views. A view builds itself in `createChildren`.
class VqSprite : public KxUISprite, public IUIComponent {
public:
    void resize() override {}
    void moveto(double x, double y) override { setPosition(x, y); }
    /// Does not go through `setUiWidth` and `setUiHeight`: a view that overrides those overrides this too.
    void setSize(double width, double height) override { storeUiSize(width, height); }
    void updateLanguage() override {}
    void destroy() override { KxUISprite::destroy(); }
};

} // namespace velquo
