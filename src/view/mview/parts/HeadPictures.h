#pragma once

#include "kxlibrary/core/KxSprite.h"
#include "platform/display/Bitmap.h"

namespace velquo {

/// Shows any picture at one fixed size. It resamples the picture once, so a large photo stays smooth and cheap, and
/// shares what it shows with the other nodes that show the same picture at the same size: change none of it.
class FittedPicture : public Bitmap {
public:
    explicit FittedPicture(QSize size) : size_(size) {}

    /// Null shows nothing.
    void setPicture(const std::shared_ptr<BitmapData>& picture);
    /// The picture as it looks behind frosted glass. The blur, which takes long, waits until the node is visible.
    void setFrostedPicture(const std::shared_ptr<BitmapData>& picture, const BlurFilter& frost);
    void setVisible(bool visible) override;

private:
    struct Frosting {
        std::shared_ptr<BitmapData> picture;
        BlurFilter frost;
    };

    void showPicture(const std::shared_ptr<BitmapData>& picture, const std::optional<BlurFilter>& frost = {});
    void frostIfVisible();

    QSize size_;
    std::optional<Frosting> waitingFrost_;
};

/// A user's photo over a default head, cut to a circle together with any child that is added.
class RoundHead : public KxSprite {
public:
    explicit RoundHead(int diameter) : diameter_(diameter) {}

    void setDefaultHead(const QString& skin);
    /// Null uncovers the default head.
    void setPhoto(const std::shared_ptr<BitmapData>& photo) { photo_->setPicture(photo); }
    /// The photo if there is one, else the default head.
    const std::shared_ptr<BitmapData>& shownPicture() const;

private:
    void constructed() override;

    int diameter_;
    std::shared_ptr<FittedPicture> defaultHead_;
    std::shared_ptr<FittedPicture> photo_;
};

} // namespace velquo
