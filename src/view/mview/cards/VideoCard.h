#pragma once

#include "media/binders/CardParts.h"
#include "service/constants/UserConstants.h"
#include "ui/VqButton.h"
#include "ui/VqImage.h"
#include "view/left/HeadIcon.h"

namespace velquo {

class FittedPicture;
class VqUserAudio;
class VqUserNameView;
class VqUserVideo;

/// A card that shows one user's photo or live video, with a name plate and a button for that user's volume.
class VideoCard : public VqSprite, public IVqSetHeadIcon, public IVqSetUserVideo, public IVqSetUserAudio {
public:
    /// An empty name leaves the card without a user.
    virtual void setName(UserRoleType role, const QString& name);
    const std::shared_ptr<VqUserNameView>& userName() const { return namePlate_; }

    /// Null keeps the last photo.
    void setHeadBitmap(std::shared_ptr<BitmapData> photo) override;
    void clearPhoto();

    void showVideo(std::shared_ptr<VideoSource> source) override;
    void removeVideo() override;
    void updateVideoVisible(bool visible) override;

    void onSilerUpdate(Callback<double> callback) override;
    void onSetSilerValue(double volume) override;

protected:
    /// Builds the card; `emptySeat` lies beneath the default head, which is hidden at first.
    void build(const QString& defaultHeadSkin, const std::shared_ptr<Node>& emptySeat = nullptr);

    std::shared_ptr<VqImage> defaultHead_;

private:
    void buildVolumeControls();

    std::shared_ptr<FittedPicture> photo_;
    std::shared_ptr<VqUserVideo> video_;
    std::shared_ptr<VqUserNameView> namePlate_;
    std::shared_ptr<VqButton> soundButton_;
    std::shared_ptr<VqUserAudio> volume_;
};

} // namespace velquo
