#pragma once

#include "kxlibrary/core/KxSprite.h"
#include "platform/wiring/Mediator.h"

class QImage;

namespace velquo {

/// A view that shows a user's photo.
class IVqSetHeadIcon {
public:
    virtual ~IVqSetHeadIcon() = default;

    /// Null asks the view to drop the photo.
    virtual void setHeadBitmap(std::shared_ptr<BitmapData> photo) = 0;
};

/// A view that wants the photo of one user.
class IHeadIcon {
public:
    virtual ~IHeadIcon() = default;

    virtual int userId() const = 0;
    virtual void setUserId(int userId) = 0;
    /// A null image: there is no photo.
    virtual void updateHead(const QImage& photo) = 0;
};

/// An invisible adapter that fetches a user's photo for another view. It works only while it is on the stage.
class HeadIcon : public KxSprite, public IHeadIcon {
public:
    static constexpr char NAME[] = "用户头像HeadIcon";

    explicit HeadIcon(std::weak_ptr<IVqSetHeadIcon> target = {}) : target_(std::move(target)) {}

    void setHeadIconView(std::weak_ptr<IVqSetHeadIcon> target) { target_ = std::move(target); }

    int userId() const override { return userId_; }
    /// A new id clears the photo and asks for the next.
    void setUserId(int userId) override;
    void updateHead(const QImage& photo) override;
    /// Clears the photo and shows nobody, so that the next id is asked for even if it is the last one again.
    void forget();

private:
    std::weak_ptr<IVqSetHeadIcon> target_;
    int userId_ = 0;
};

/// Passes a head icon's request on, and gives it the photos of its user.
class HeadIconMediator : public Mediator<IHeadIcon> {
    void onRegister() override;
};

} // namespace velquo
