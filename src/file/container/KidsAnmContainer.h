#pragma once

#include "file/container/PagedContainer.h"
#include "platform/time/Timer.h"

#include <map>

namespace velquo {

class MovieClip;
struct FrameLabel;

/// Shows an animation movie. Its first scene is a cover, which only gives the size. The pages are the other scenes,
/// or, in a movie of exactly two scenes, the labels of the second. It is ready from the start.
class kidsAnmContainer : public PagedContainer {
public:
    enum class Kind { FRAME_ANM, SCENES_ANM };

    kidsAnmContainer(std::shared_ptr<MovieClip> movie, int fileId);

    Kind kind() const { return kind_; }
    int totalPageNum() const override;
    /// `frame` counts from 1 within the page's scene; 0 and 1 both mean the page's first frame.
    void sync(int page, int frame = 0, Playback playback = Playback::PLAY) override;
    std::shared_ptr<Bitmap> thumbnail() override;
    void dispose() override;

protected:
    void constructed() override;

private:
    const std::vector<FrameLabel>& pageLabels() const;
    void checkSceneAtNextFrame();
    void checkScene();
    void onFrameLabel(const FrameLabel& label);
    void reachPage(int page, int frameCount);
    void report(EventType type, int frame);
    void onThumbnailDue();

    std::shared_ptr<MovieClip> movie_;
    Kind kind_;
    /// The page last detected; -1 on the cover.
    std::optional<int> reachedPage_;
    std::map<int, std::shared_ptr<Bitmap>> thumbnails_;
    Timer thumbnailTimer_{0s, 1, {this, &kidsAnmContainer::onThumbnailDue}};
    bool thumbnailReady_ = false;
    bool disposed_ = false;
};

} // namespace velquo
