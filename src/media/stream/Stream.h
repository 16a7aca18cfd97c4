#pragma once

#include "media/stream/StreamSettingVO.h"
#include "platform/media/LiveStream.h"

namespace velquo {

/// A live stream of the class, with its settings record.
class Stream : public LiveStream {
public:
    using enum StreamMedia;
    using enum StreamDirection;

    using LiveStream::LiveStream;

    /// What the stream is busy with, such as "audio_play"; empty while it is idle.
    QString workingOn;

    const StreamSettingVO& setting() const { return setting_; }
    const QString& id() const { return setting_.streamId; }
    StreamDirection streamType() const { return setting_.streamType; }
    StreamMedia meidaType() const { return setting_.meidaType; }
    bool isFlv() const { return setting_.isFlv; }
    const QString& remoteId() const { return setting_.remoteId; }

    /// Takes the record and applies it.
    void newSetting(const StreamSettingVO& setting);
    /// Publishes or plays, as the record says.
    void open();
    /// Notes that the record's kind of media flows in the record's direction.
    void markFlowing();

    void pause();
    void resume();
    void togglePause();
    /// Ends its work and its reports.
    void distroy();

    /// Both also store the value in the record.
    void changeVolume(double volume);
    void changeBufferTime(double seconds);

    /// The buffer settings, for log lines.
    QString bufferText() const;
    /// A snapshot for diagnosis.
    QString infos() const;

private:
    StreamSettingVO setting_;
};

} // namespace velquo
