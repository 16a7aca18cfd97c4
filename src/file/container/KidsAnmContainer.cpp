/*
 * Plays an animation movie as a paged document and reports which page the movie has reached.
 * Requests move the movie, and the movie's own progress, seen through its labels or its scene
 * index, leads to the page report, so a page turned by playback is reported like a requested one.
 * Each page reached also gets a thumbnail, offered after a delay that grows with the page's frame
 * count. Disposal is final: later requests are ignored.
 */
#include "file/container/KidsAnmContainer.h"

#include "app/log/BrelLog.h"
#include "app/log/Logger.h"
#include "file/events/FileEvents.h"
#include "platform/movie/MovieClip.h"
#include "platform/time/Frames.h"

#include <algorithm>

namespace velquo {
namespace {

constexpr int COVER_SCENE = 0;
constexpr int FIRST_PAGE_SCENE = 1;

/// A page is worth a thumbnail once it has had time to build up.
constexpr auto THUMBNAIL_DELAY_PER_FRAME = 25ms;

} // namespace

// A movie of 2 scenes has its pages at labels; one of 5 scenes has 4 pages, one for each scene
// after the cover.
kidsAnmContainer::kidsAnmContainer(std::shared_ptr<MovieClip> movie, int fileId)
    : PagedContainer(fileId),
      movie_(std::move(movie)),
      kind_(movie_->scenes().size() == 2 ? Kind::FRAME_ANM : Kind::SCENES_ANM) {}

void kidsAnmContainer::constructed() {
    addChild(movie_);
    movie_->gotoAndStop(1, COVER_SCENE);
    // The size must be taken while the cover is showing, before the move to the first page.
    const QSizeF size{movie_->width(), movie_->height()};
    movie_->gotoAndStop(1, FIRST_PAGE_SCENE);
    if (kind_ == Kind::FRAME_ANM) {
        movie_->onLabel = {this, &kidsAnmContainer::onFrameLabel};
    } else {
        movie_->onFrame = {this, &kidsAnmContainer::checkScene};
        checkSceneAtNextFrame();
        BrelLog::kidsAnmContainer.add(1);
    }
    // Comes last, because listeners to the ready event may ask for a page at once.
    becomeReady(size);
}

const std::vector<FrameLabel>& kidsAnmContainer::pageLabels() const {
    return movie_->scenes()[FIRST_PAGE_SCENE].labels;
}

int kidsAnmContainer::totalPageNum() const {
    return static_cast<int>(kind_ == Kind::FRAME_ANM ? pageLabels().size() : movie_->scenes().size() - 1);
}

void kidsAnmContainer::sync(int page, int frame, Playback playback) {
    if (disposed_)
        return;
    if (page == SwfFileEvent::STOP_AND_REPORT) {
        movie_->stop();
        report(SwfFileEvent::FRAME_CHANGE, movie_->currentFrame());
        return;
    }
    if (page < 0 || page >= totalPageNum())
        return;

    int scene = FIRST_PAGE_SCENE;
    if (kind_ == Kind::SCENES_ANM) {
        scene += page;
        checkSceneAtNextFrame();
    } else if (frame <= 1) {
        // A frame above 1 is used as it stands, counted within the whole scene. With the second
        // label at frame 41, page 1 with frame 0 goes to 41, and with frame 45 to 45.
        frame = pageLabels()[page].frame;
    }
    if (playback == Playback::PLAY)
        movie_->gotoAndPlay(frame, scene);
    else
        movie_->gotoAndStop(frame, scene);
}

/// A movie that stands still takes no steps of its own to check after.
void kidsAnmContainer::checkSceneAtNextFrame() {
    addFrameListener({this, &kidsAnmContainer::checkScene});
}

void kidsAnmContainer::checkScene() {
    removeFrameListener({this, &kidsAnmContainer::checkScene});
    // The cover, scene 0, gives -1 and scene 3 gives page 2. Before the first detection
    // `reachedPage_` is empty and differs from every page, even -1.
    const int page = movie_->currentSceneIndex() - FIRST_PAGE_SCENE;
    if (!disposed_ && page != reachedPage_)
        reachPage(page, movie_->currentScene().frameCount);
}

void kidsAnmContainer::onFrameLabel(const FrameLabel& label) {
    if (movie_->currentSceneIndex() != FIRST_PAGE_SCENE)
        return;
    const int page =
        static_cast<int>(std::ranges::find(pageLabels(), label.name, &FrameLabel::name) - pageLabels().begin());
    if (page == reachedPage_)
        return;
    Logger::log_fc("swf", "onFrameLabel");
    // A page lasts until the next label, and the last one until the movie's end. Labels at frames
    // 1 and 41 give the first page 40 frames, so its thumbnail is due after 40 * 25 ms = 1 s.
    const int end = page + 1 < totalPageNum() ? pageLabels()[page + 1].frame : movie_->totalFrames();
    reachPage(page, end - label.frame);
}

void kidsAnmContainer::reachPage(int page, int frameCount) {
    reachedPage_ = page;
    thumbnailReady_ = false;
    thumbnailTimer_.reset();
    if (page >= 0)
        report(SwfFileEvent::PAGE_CHANGE, 0);
    // A listener to the page report may have disposed of the container, and the timer must not
    // start after that.
    if (disposed_)
        return;
    if (thumbnails_.contains(page)) {
        onThumbnailDue();
    } else {
        thumbnailTimer_.setPeriod(frameCount * THUMBNAIL_DELAY_PER_FRAME);
        thumbnailTimer_.start();
    }
}

void kidsAnmContainer::report(EventType type, int frame) {
    SwfFileEvent event{type, id(), reachedPage_.value_or(0), frame};
    event.toServer = true;
    dispatchEvent(event);
}

void kidsAnmContainer::onThumbnailDue() {
    thumbnailReady_ = true;
    dispatchEvent(SwfFileEvent{SwfFileEvent::THUMB_CHANGE, id()});
}

std::shared_ptr<Bitmap> kidsAnmContainer::thumbnail() {
    if (!thumbnailReady_)
        return nullptr;
    // The picture is taken at the first request, not when it falls due, and later visits to the
    // page reuse it.
    auto& stored = thumbnails_[reachedPage_.value_or(0)];
    if (!stored)
        stored = snapshot(*movie_);
    return stored;
}

void kidsAnmContainer::dispose() {
    if (std::exchange(disposed_, true))
        return;
    thumbnailTimer_.stop();
    thumbnailReady_ = false;
    thumbnails_.clear();
    // The callbacks go before the movie returns to the cover, so that this move is not taken for a
    // page change.
    movie_->onLabel = {};
    movie_->onFrame = {};
    movie_->gotoAndStop(1, COVER_SCENE);
    if (kind_ == Kind::SCENES_ANM)
        BrelLog::kidsAnmContainer.add(-1);
}

} // namespace velquo
