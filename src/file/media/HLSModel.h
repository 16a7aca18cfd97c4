#pragma once

#include "file/media/IMediaStreamModel.h"
#include "file/media/MediaStreamEvent.h"
#include "platform/media/HlsPlayer.h"
#include "platform/wiring/Command.h"

namespace velquo {

/// Puts the HLS player's reports on the bus. On iOS the stream is announced at once and its duration and size follow;
/// elsewhere the duration comes first, and the stream comes with its size.
class HLSModel : public Actor, public IMediaStreamModel {
public:
    void load(const QString& url, int fileId) override;
    void seek(double offset) override;
    void setVolume(double value) override;
    void pause() override { player_->pause(); }
    void resume() override { player_->resume(); }
    void close() override;

    double currentTime() const override { return player_->position().count(); }
    std::optional<int> id() const override { return id_; }

private:
    void constructed() override;
    void onLoaded(const MediaInfo& info);
    void onPosition(Seconds position);
    void onComplete();
    void onError(const QString& reason);
    void announce(EventType type, std::optional<QSize> size);

    std::shared_ptr<HlsPlayer> player_ = make<HlsPlayer>();
    std::optional<int> id_;
    /// The position that was last reported.
    Seconds last_{};
};

/// Passes a seek, pause, resume or volume request on to the player.
class MediaStreemCommand : public Command<MediaStreamEvent> {
public:
    void execute() override;

protected:
    Inject<IMediaStreamModel> player{this};
};

} // namespace velquo
