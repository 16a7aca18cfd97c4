#pragma once

#include "kxlibrary/managers/KxResLoader.h"
#include "platform/display/Sprite.h"

namespace velquo {

/// An animated smiley of the catalogue. It has its size before its movie arrives, and keeps it if that never does.
class SmilyIconSprite : public Sprite {
public:
    void load(const QString& name);

private:
    void onLoaded(const KxResource& content);
};

/// A smiley that is a picture at an address. It is empty until the load ends, and an error mark if that fails.
class SmileyPictureSprite : public Sprite {
public:
    /// `sized` may run before this returns.
    void load(const QString& url, Callback<> sized);

private:
    void onLoaded(const KxResource& content);
    void drawErrorMark();

    Callback<> sized_;
};

} // namespace velquo
