#include "file/container/VqPPTContainer.h"

#include "file/container/VqPPTLoader.h"
#include "file/events/FileEvents.h"
#include "platform/display/Bitmap.h"

#include <algorithm>
#include <map>

namespace velquo {
namespace {

/// The picture of one step, loaded when it is first shown.
class VqPPTFrame : public Container {
public:
    VqPPTFrame(QString url, int pageIndex, int frameIndex, Callback<QSizeF> onLoaded)
        : url_(std::move(url)), pageIndex_(pageIndex), frameIndex_(frameIndex), onLoaded_(std::move(onLoaded)) {}

    /// Asks again after a load that failed or was dropped.
    void show() {
        if (numChildren() > 0)
            return;
        dispatchEvent(FileLoadEvent{FileLoadEvent::LOAD_START, Bubbles::Yes});
        loader_ = VqPPTLoader::load(url_, {this, &VqPPTFrame::onPicture}, pageIndex_, frameIndex_);
    }

private:
    void onPicture(const QImage& picture) {
        loader_ = nullptr;
        addChild(make<Bitmap>(std::make_shared<BitmapData>(picture), Smoothing::ON));
        onLoaded_(picture.size());
        dispatchEvent(FileLoadEvent{FileLoadEvent::CANCEL_LOADING, Bubbles::Yes});
    }

    QString url_;
    int pageIndex_;
    int frameIndex_;
    Callback<QSizeF> onLoaded_;
    std::shared_ptr<VqPPTLoader> loader_;
};

/// Makes `shown` the container's only child, unless it already is.
void showOnly(Container& container, const std::shared_ptr<Container>& shown) {
    if (!container.contains(shown)) {
        container.removeChildren();
        container.addChild(shown);
    }
}

/// The steps of one page that have been asked for; the current one is its only child.
class VqPPTPage : public Container {
public:
    VqPPTPage(QString url, int pageIndex, Callback<QSizeF> onLoaded)
        : url_(std::move(url)), pageIndex_(pageIndex), onLoaded_(std::move(onLoaded)) {}

    void show(int step) {
        auto& frame = frames_[step];
        if (!frame)
            frame = make<VqPPTFrame>(url_, pageIndex_, step, onLoaded_);
        showOnly(*this, frame);
        frame->show();
    }

private:
    QString url_;
    int pageIndex_;
    Callback<QSizeF> onLoaded_;
    std::map<int, std::shared_ptr<VqPPTFrame>> frames_;
};

} // namespace

/// The pages of one presentation that have been asked for; the current one is its only child.
class VqPPTClip : public Container {
public:
    VqPPTClip(QString url, Callback<QSizeF> onFirstLoaded)
        : url_(std::move(url)), onFirstLoaded_(std::move(onFirstLoaded)) {}

    void gotoTimestamp(int page, int step) {
        auto& shown = pages_[page];
        if (!shown)
            shown = make<VqPPTPage>(url_, page, Callback<QSizeF>{this, &VqPPTClip::onLoaded});
        showOnly(*this, shown);
        shown->show(step);
    }

private:
    void onLoaded(QSizeF size) { std::exchange(onFirstLoaded_, {})(size); }

    QString url_;
    Callback<QSizeF> onFirstLoaded_;
    std::map<int, std::shared_ptr<VqPPTPage>> pages_;
};

VqPPTContainer::VqPPTContainer(int fileId, QString url, int totalPages)
    : PagedContainer(fileId), url_(std::move(url)), totalPages_(totalPages) {
    addEventListener(NodeEvent::REMOVED_FROM_STAGE, this, &VqPPTContainer::dispose);
}

void VqPPTContainer::sync(int page, int frame, Playback) {
    if (page == SwfFileEvent::STOP_AND_REPORT)
        return;
    if (!clip_)
        clip_ = addChild(make<VqPPTClip>(url_, Callback<QSizeF>{this, &VqPPTContainer::becomeReady}));
    clip_->gotoTimestamp(page, std::max(frame, 0));
}

void VqPPTContainer::dispose() {
    removeChild(std::exchange(clip_, nullptr));
}

} // namespace velquo
