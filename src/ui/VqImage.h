#pragma once

#include "kxlibrary/core/KxBitmap.h"
#include "ui/VqSprite.h"

namespace velquo {

class KxScale9Bitmap;

/// Shows a skin picture, stretched to its logical size. It takes no touches, and leaving the stage never destroys it.
class VqImage : public VqSprite {
public:
    static std::shared_ptr<VqImage> create(const QString& url, Container* container = nullptr, double sx = 0,
                                           double sy = 0);

    /// A skin id or the address of a loaded picture, shown at its natural size. Throws when there is no such picture.
    void setSource(const QString& url);
    const QString& source() const { return source_; }
    /// Shared with every other user of the picture.
    const std::shared_ptr<BitmapData>& bitmapData() const { return bitmap_->bitmapData(); }

    void setUiWidth(double width) override;
    void setUiHeight(double height) override;
    void setSize(double width, double height) override;
    /// The size at which the picture is drawn, fractions included.
    QSizeF shownSize() const { return {bitmap_->width(), bitmap_->height()}; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<KxBitmap> bitmap_;
    QString source_;
};

/// Shows a skin picture whose border keeps its size when it is stretched. It takes no touches.
class VqScale9Image : public VqSprite {
public:
    /// `scale9Grid` is the picture's centre cell.
    explicit VqScale9Image(const QRectF& scale9Grid);

    static std::shared_ptr<VqScale9Image> create(const QString& url, const QRectF& scale9Grid,
                                                 Container* container = nullptr, double sx = 0, double sy = 0);

    /// As `VqImage::setSource`.
    void setSource(const QString& url);
    const QString& source() const { return source_; }

    void setUiWidth(double width) override;
    void setUiHeight(double height) override;
    void setSize(double width, double height) override;

    /// Frees the private copy of the picture.
    void dispose();
    void destroy() override;

private:
    QRectF grid_;
    std::shared_ptr<KxScale9Bitmap> bitmap_;
    QString source_;
};

} // namespace velquo
