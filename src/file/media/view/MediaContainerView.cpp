/*
 * Shows the shared media file: a black area with the picture, or a music clip for audio, with an
 * end label and a screen share layer. Attaching or removing a stream, learning its size and
 * switching to audio change the state first and then call resize(), which redraws the backdrop,
 * decides between picture and background and places the parts.
 */
#include "file/media/view/MediaContainerView.h"

#include "app/config/LanguageUtil.h"
#include "app/device/VqDeviceAssets.h"
#include "file/FileVO.h"
#include "file/view/TabBackground.h"
#include "kxlibrary/managers/DomainClass.h"
#include "platform/base/Numbers.h"
#include "platform/media/Video.h"
#include "platform/movie/MovieClip.h"
#include "tools/screenshare/ScreenShareSprite.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"

namespace velquo {
namespace {

// For a file that does not say how large its picture is.
constexpr QSize SIZE_AT_LOAD{424, 240};
constexpr QSize SIZE_AT_INFO{500, 500};

QSize orElse(QSize size, QSize fallback) {
    // Each side falls back on its own: 0 by 360 with 424 by 240 gives 424 by 360.
    return {size.width() > 0 ? size.width() : fallback.width(), size.height() > 0 ? size.height() : fallback.height()};
}

/// Where something of that size goes to stand in the middle of the area, on whole pixels.
QPointF centred(QSizeF size, const QRectF& area) {
    // An 800 by 600 area puts 424 by 240 at (188, 180). The area's own origin is not added.
    return QPoint(toInt32((area.width() - size.width()) / 2), toInt32((area.height() - size.height()) / 2));
}

} // namespace

void MediaContainerView::init() {
    video_ = addChild(make<Video>());
    background_ = VqImage::create("m_1_1", this);
    music_ = addChild(DomainClass::getMovieClip("Music_mc"));
    music_->setMouseEnabled(false);
    music_->setMouseChildren(false);
    showMusic(false);
    createEndLabel();
    screenShare_ = addChild(make<ScreenShareSprite>());
    screenShare_->setVisible(false);
}

void MediaContainerView::createEndLabel() {
    endLabel_ = VqLabel::create(LanguageUtil::getText(321), 0, 0, this, 0, 0, scaled(18), 0xFFFFFF);
    endLabel_->suitText();
    // The label has been fitted to its text by now, and the backdrop is measured from that size.
    Graphics& backdrop = endLabel_->graphics();
    backdrop.beginFill(0x000000, 0.6);
    backdrop.drawRoundRect(scaled(-8), bySizeClass(-4, -6), endLabel_->uiWidth() + scaled(16),
                           endLabel_->uiHeight() + scaled(4), bySizeClass(3, 5));
    backdrop.endFill();
    endLabel_->setMouseEnabled(false);
    endLabel_->setMouseChildren(false);
    endLabel_->setVisible(false);
}

void MediaContainerView::setSize(double width, double height) {
    VelquoSprite::setSize(width, height);
    screenShare_->setSize(width, height);
}

void MediaContainerView::resize() {
    const bool hasStream = video_->source() != nullptr;
    // Drawing calls add up, so the old backdrop has to go first; without a stream none is left.
    graphics().clear();
    if (hasStream) {
        graphics().beginFill(0x000000);
        graphics().drawRect(0, 0, rect.width(), rect.height());
        graphics().endFill();
        placeVideo();
    }
    // An audio stream stays attached while its picture gives way to the music clip.
    video_->setVisible(hasStream && !music_->visible());
    background_->setVisible(!hasStream);
    placeTabBackground(*background_, rect.size());

    const QRectF music = music_->localBounds();
    // The clip's drawing may start away from its origin. Bounds of 40 by 40 from (-20, -20) in an
    // 800 by 600 area give (400, 300).
    music_->setPosition(centred(music.size(), rect) - music.topLeft());
    endLabel_->setPosition(centred(endLabel_->uiSize(), rect));
    screenShare_->setSize(rect.width(), rect.height());
}

void MediaContainerView::pause() {
    music_->stop();
}

void MediaContainerView::remuse() {
    // A hidden clip stays stopped when a video resumes.
    if (music_->visible())
        music_->play();
}

void MediaContainerView::checkIsAudio(const FileVO& file) {
    showMusic(file.fileType == FileType::AUDIO);
    resize();
}

void MediaContainerView::showEndBtn(bool shown) {
    endLabel_->setVisible(shown);
}

void MediaContainerView::showStageVideo(std::shared_ptr<VideoSource> stream, std::optional<QSize> info) {
    video_->attach(std::move(stream));
    // Without a size, as in the first announcement on iOS, the last known one serves until
    // onInfo() brings another.
    videoSize_ = orElse(info.value_or(videoSize_), SIZE_AT_LOAD);
    resize();
}

void MediaContainerView::onInfo(QSize info) {
    videoSize_ = orElse(info, SIZE_AT_INFO);
    resize();
}

void MediaContainerView::removeStageVideo() {
    showMusic(false);
    showEndBtn(false);
    // Detached before resize(), which takes a missing source as the sign to show the background.
    video_->attach(nullptr);
    resize();
}

void MediaContainerView::showMusic(bool shown) {
    music_->setVisible(shown);
    if (shown)
        music_->play();
    else
        music_->stop();
}

// As large as fits, at the left edge.
void MediaContainerView::placeVideo() {
    // A 400 by 200 picture in an 800 by 600 area becomes 800 by 400, and ends up 100 from the top.
    const QSizeF size = QSizeF(videoSize_).scaled(rect.size(), Qt::KeepAspectRatio);
    video_->setWidth(size.width());
    video_->setHeight(size.height());
    video_->setY(centred(size, rect).y());
}

} // namespace velquo
