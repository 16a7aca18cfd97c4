#pragma once

#include "ui/OutsideTap.h"
#include "ui/VqSprite.h"

namespace velquo {

class Video;
class VideoSource;
class VqExtendSilder;

/// The slider for one user's volume, from 0 to 100. While it shows, a tap anywhere else hides it.
class VqUserAudio : public VqSprite {
public:
    /// A vertical slider rises from the view's origin.
    explicit VqUserAudio(Qt::Orientation orientation = Qt::Horizontal) : orientation_(orientation) {}

    /// Hears the volume at which the user lets go.
    Callback<double> onChangeVolume;

    /// Moves the thumb and reports nothing.
    void onSetSilerValue(double volume);
    void setVisible(bool visible) override;

private:
    void createChildren() override;

    Qt::Orientation orientation_;
    std::shared_ptr<VqExtendSilder> slider_;
    OutsideTap outsideTap_{*this, {this, [this] { setVisible(false); }}};
};

/// The video area of a card: the own camera or a live stream, stretched to the view's logical size.
class VqUserVideo : public VqSprite {
public:
    void showVideo(std::shared_ptr<VideoSource> source);
    void removeVideo();
    void destroy() override;

private:
    std::shared_ptr<Video> surface_;
};

} // namespace velquo
