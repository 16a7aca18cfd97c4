#pragma once

#include "platform/net/PictureDecoder.h"
#include "platform/net/UrlLoader.h"
#include "platform/wiring/Mediator.h"
#include "ui/VqSprite.h"

namespace velquo {

class Bitmap;
struct PaintEvent;

/// The board of the whiteboard's current page, stretched to the view's size.
class PaintBackgroundView final : public VqSprite {
public:
    /// Drops a load that is still running. A load that fails leaves the board as it was.
    void setPaintBg(int page);
    void setSize(double width, double height) override;

protected:
    void createChildren() override;

private:
    void onDecoded(const QImage& image);
    void onFailed();
    void stretchBoard();

    /// Of the latest request, and of the board on show.
    QString path_;
    QString shownPath_;
    UrlLoader loader_;
    PictureDecoder decoder_;
    std::shared_ptr<Bitmap> board_;
};

/// Changes the board with the whiteboard's page.
class PaintBackgroundViewMediator : public Mediator<PaintBackgroundView> {
protected:
    void onRegister() override;

private:
    void onPageChange(PaintEvent& event);
};

} // namespace velquo
