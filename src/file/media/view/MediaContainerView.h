#pragma once

#include "ui/VelquoSprite.h"

#include <optional>

namespace velquo {

class MovieClip;
class ScreenShareSprite;
class Video;
class VideoSource;
class VqImage;
class VqLabel;
struct FileVO;

/// A request to close the shared file, for which the media tab of the pad has no button.
/// The user asks to close the media file.
struct MediaContainerViewEvent : Event {
    static constexpr EventType CLOSE_MEDIA{"com.events.conter.MediaContainerViewEvent.closeMedia"};

    using Event::Event;
};

/// The media tab: a video on black, an animation for an audio file, or a picture while there is neither. A shared
/// screen lies above them all.
class MediaContainerView : public VelquoSprite {
public:
    void setSize(double width, double height) override;
    void resize() override;

    /// Both concern the music animation.
    void pause();
    void remuse();
    /// Shows the music animation for an audio file, and hides it for any other.
    void checkIsAudio(const FileVO& file);

    /// Shows or hides the label that says that the file has ended.
    void showEndBtn(bool shown);

    /// Without `info` the previous file's size holds until `onInfo`.
    void showStageVideo(std::shared_ptr<VideoSource> stream, std::optional<QSize> info);
    void onInfo(QSize info);
    void removeStageVideo();

protected:
    void init() override;

private:
    void createEndLabel();
    void showMusic(bool shown);
    void placeVideo();

    std::shared_ptr<Video> video_;
    QSize videoSize_;
    std::shared_ptr<VqImage> background_;
    std::shared_ptr<MovieClip> music_;
    std::shared_ptr<VqLabel> endLabel_;
    std::shared_ptr<ScreenShareSprite> screenShare_;
};

} // namespace velquo
