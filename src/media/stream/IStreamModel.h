#pragma once

#include "media/stream/StreamSettingVO.h"

#include <memory>

namespace velquo {

class Camera;
class MediaConnection;
class Microphone;
class Stream;

/// The registry of live streams by id. An operation on an id that is not registered does nothing.
class IStreamModel {
public:
    /// Whether the closed streams that wait for reuse are kept.
    enum class Pool { KEEP, EMPTY };

    virtual ~IStreamModel() = default;

    /// Publishes or plays, unless a stream of that id is already at work.
    virtual void openStream(const std::shared_ptr<MediaConnection>& nc, const StreamSettingVO& setting) = 0;
    virtual void closeStream(const QString& id) = 0;
    virtual void closeAll(Pool pool = Pool::KEEP) = 0;
    /// Ends and forgets every stream, which releases camera and microphone.
    virtual void reset() = 0;
    virtual void togglePause(const QString& id) = 0;
    virtual void receiveVideo(const QString& id, bool flag) = 0;
    /// `propety` is `StreamConst::VOLUME` or `StreamConst::BUFF_TIME`, `value` a number as text.
    virtual void streamSetting(const QString& id, const QString& propety, const QString& value) = 0;
    /// Null when there is none. On iOS a closed stream is still there, idle.
    virtual std::shared_ptr<Stream> getStream(const QString& id) const = 0;
    /// Whether the stream of that id publishes or plays on a connection that is up.
    virtual bool isLive(const QString& id) const = 0;
    /// Whether the stream of that id ended because its connection was lost, and has been neither opened nor closed
    /// since.
    virtual bool wasInterrupted(const QString& id) const = 0;
    /// A null device detaches.
    virtual std::shared_ptr<Stream> attachAudio(const QString& id, std::shared_ptr<Microphone> mic) = 0;
    virtual std::shared_ptr<Stream> attachCamera(const QString& id, std::shared_ptr<Camera> cam) = 0;
};

} // namespace velquo
