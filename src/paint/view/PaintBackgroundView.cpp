#include "paint/view/PaintBackgroundView.h"

#include "app/log/Logger.h"
#include "paint/PaintEvents.h"
#include "platform/base/Concat.h"
#include "platform/display/Bitmap.h"
#include "service/constants/FileConstants.h"

namespace velquo {

void PaintBackgroundView::createChildren() {
    board_ = addChild(make<Bitmap>(nullptr, Smoothing::ON));
    // Kept as painted at its size on the screen: a scaled picture's pixels depend on where a painted area starts,
    // and the board is painted again under every change on the canvas.
    board_->setCacheAsBitmap(true);
}

void PaintBackgroundView::setPaintBg(int page) {
    path_ = concat("assets/ui/board/draft", qint64{5001} + page, ".jpg");
    loader_.close();
    decoder_.cancel();
    // Every room that the class enters shows its board again, mostly the same one, which is 12 MB decoded.
    if (path_ == shownPath_)
        return;
    const auto decode = [this](const QByteArray& bytes) {
        decoder_.decode(bytes, {this, &PaintBackgroundView::onDecoded});
    };
    loader_.loadAppFile(path_, {.completed = {this, decode}, .failed = {this, &PaintBackgroundView::onFailed}});
}

void PaintBackgroundView::setSize(double width, double height) {
    VqSprite::setSize(width, height);
    stretchBoard();
}

void PaintBackgroundView::onDecoded(const QImage& image) {
    if (image.isNull()) {
        onFailed();
        return;
    }
    board_->setBitmapData(std::make_shared<BitmapData>(image));
    shownPath_ = path_;
    stretchBoard();
}

void PaintBackgroundView::onFailed() {
    Logger::log_pm(concat("我擦加载背景出错啦，url=> ", path_));
}

void PaintBackgroundView::stretchBoard() {
    board_->setWidth(uiWidth());
    board_->setHeight(uiHeight());
}

void PaintBackgroundViewMediator::onRegister() {
    addContextListener(PaintEvent::PAINT_BG_CHANGE, &PaintBackgroundViewMediator::onPageChange);
    addContextListener(PaintEvent::PAINT_RESET_CMD, &PaintBackgroundViewMediator::onPageChange);
}

void PaintBackgroundViewMediator::onPageChange(PaintEvent& event) {
    const int* page = std::get_if<int>(&event.data);
    if (event.fileId == FilePaintConstant::BLACKBOARD_FILE_ID)
        view().setPaintBg(page ? *page : 0);
}

} // namespace velquo
