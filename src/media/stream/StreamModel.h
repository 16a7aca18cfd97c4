#pragma once

#include "media/stream/IStreamModel.h"
#include "media/stream/StreamEvents.h"
#include "platform/wiring/Command.h"

#include <map>
#include <set>

namespace velquo {

struct NetStatus;

/// Keeps the open streams by id, and closed ones for reuse.
class StreamModel : public Actor, public IStreamModel {
public:
    void openStream(const std::shared_ptr<MediaConnection>& nc, const StreamSettingVO& setting) override;
    void closeStream(const QString& id) override;
    void closeAll(Pool pool = Pool::KEEP) override;
    void reset() override;
    void togglePause(const QString& id) override;
    void receiveVideo(const QString& id, bool flag) override;
    void streamSetting(const QString& id, const QString& propety, const QString& value) override;
    std::shared_ptr<Stream> getStream(const QString& id) const override;
    bool isLive(const QString& id) const override;
    bool wasInterrupted(const QString& id) const override { return interrupted_.contains(id); }
    std::shared_ptr<Stream> attachAudio(const QString& id, std::shared_ptr<Microphone> mic) override;
    std::shared_ptr<Stream> attachCamera(const QString& id, std::shared_ptr<Camera> cam) override;

    /// Closes a stream and keeps nothing of it.
    void dispose(const QString& id);

private:
    /// The stream of that id, if it is publishing or playing.
    std::shared_ptr<Stream> workingStream(const QString& id) const;
    std::shared_ptr<Stream> takeIdleStream(const QString& id, const std::shared_ptr<MediaConnection>& nc);
    void onStatus(const QString& id, const NetStatus& status);
    void onIoError(const QString& id, const QString& text);

    std::map<QString, std::shared_ptr<Stream>> streams_;
    /// Oldest first.
    std::vector<std::shared_ptr<Stream>> closedStreams_;
    std::set<QString> interrupted_;
};

/// Changes one setting of a stream.
class StreamSettingCommand : public Command<NetStreamSettingEvent> {
public:
    void execute() override { streamModel->streamSetting(event().id, event().property, event().value); }

protected:
    Inject<IStreamModel> streamModel{this};
};

} // namespace velquo
