#pragma once

#include "view/left/HeadIcon.h"

namespace velquo {

class Bitmap;

/// The classroom library's head view, which shows the photo itself: a default head under the user's photo, both
/// stretched to the head's size. It takes no touches.
class LibHeadIcon : public Container, public IHeadIcon {
public:
    static constexpr auto NAME = HeadIcon::NAME;

    explicit LibHeadIcon(QSize headSize = {10, 10}) : headSize_(headSize) {}

    int userId() const override { return userId_; }
    /// Asks for the photo of every id but 0, also of the same one again.
    void setUserId(int userId) override;
    void updateHead(const QImage& photo) override;

    int headWidth() const { return headSize_.width(); }
    int headHeight() const { return headSize_.height(); }
    void updateWH(QSize headSize);

    void updateDefaultSex(int sex) { setDefaultHead(sex == 0 ? "manHead" : "girlHead"); }
    void setTeachHead() { setDefaultHead("teachHead"); }
    void setNoHead() { setDefaultHead("nohead"); }

    void destroy() { removeChildren(); }

private:
    void constructed() override;
    /// A missing skin leaves the default head empty.
    void setDefaultHead(const QString& skin);

    QSize headSize_;
    int userId_ = 0;
    std::shared_ptr<Bitmap> defaultHead_;
    std::shared_ptr<Bitmap> photo_;
};

} // namespace velquo
