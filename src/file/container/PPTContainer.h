#pragma once

#include "file/container/PagedContainer.h"

#include <map>

namespace velquo {

/// What `PPTContainer` needs of a player for animated presentations. The pad ships none and shows pictures instead.
class PresentationPlayer : public Container {
public:
    enum class ClockState { STARTED, SUSPENDED };

    Callback<> onAvailable;
    Callback<ClockState> onClockState;

    /// Nothing below may be asked before this holds.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    [[nodiscard]] virtual QSizeF declaredSize() const = 0;
    /// The number of animation steps of each slide.
    [[nodiscard]] virtual std::vector<int> stepCounts() const = 0;
    [[nodiscard]] virtual int currentSlideIndex() const = 0;
    [[nodiscard]] virtual int currentStepIndex() const = 0;

    virtual void disableKeyboard() = 0;
    virtual void gotoTimestamp(int slide, int step, Playback playback) = 0;
};

/// Shows a presentation through its player, which takes no input of its own.
class PPTContainer : public PagedContainer {
public:
    PPTContainer(std::shared_ptr<PresentationPlayer> player, int fileId)
        : PagedContainer(fileId), player_(std::move(player)) {}

    int totalPageNum() const override { return static_cast<int>(stepCounts_.size()); }
    std::vector<int> totalFrames() const override { return stepCounts_; }
    void sync(int page, int frame = 0, Playback playback = Playback::PLAY) override;
    std::shared_ptr<Bitmap> thumbnail() override;
    void dispose() override;

protected:
    void constructed() override;

private:
    /// A slide and a step.
    using Place = std::pair<int, int>;

    void onPlayerAvailable();
    void fitPlayer(QSizeF content);
    void onClockState(PresentationPlayer::ClockState state);
    Place shownPlace() const { return {player_->currentSlideIndex(), player_->currentStepIndex()}; }

    std::shared_ptr<PresentationPlayer> player_;
    std::vector<int> stepCounts_;
    Place wantedPlace_;
    int syncCount_ = 0;
    std::map<Place, std::shared_ptr<Bitmap>> thumbnails_;
    bool thumbnailReady_ = false;
};

} // namespace velquo
