/*
 * Drives one live stream by its settings record, which gives the id, the kind of media and the
 * direction. newSetting() has to come before open(), which takes the name and the codec settings
 * from the record. `workingOn` is kept by hand at each change of state and serves as a readable
 * status.
 */
#include "media/stream/Stream.h"

#include "app/log/Logger.h"

namespace velquo {

void Stream::newSetting(const StreamSettingVO& setting) {
    setting_ = setting;
    setBufferTime(Seconds(setting.buffertime));
    setVolume(setting.volume);
    Logger::log_v("newSetting:" + id() + bufferText());
}

void Stream::open() {
    // Video that is not FLV needs the server's MP4 prefix: id "5_v" becomes "mp4:5_v", while audio
    // and FLV use the bare id.
    const QString name = !isFlv() && meidaType() == VIDEO ? "mp4:" + id() : id();
    Logger::log_v(concat("openStream type:", nameOf(streamType()), " mediaType:", nameOf(meidaType()), " name:", name));
    if (streamType() == PLAY) {
        play(name);
        Logger::log_v("=====openStream.play=" + name);
        markFlowing();
        return;
    }
    // FLV passes no H.264 settings; everything else passes the record's profile and level.
    publish(name, isFlv() ? std::nullopt : std::optional(H264Settings{setting_.profile, setting_.level}));
    workingOn = nameOf(PUBLISH);
    Logger::log_v("=====openStream.publish=" + name);
    if (!isFlv() && meidaType() == VIDEO) {
        Logger::log_v("stream.videoStreamSettings.codec:H264");
        Logger::log_v(concat("h264.profile:", setting_.profile, " h264.level:", setting_.level));
    }
}

void Stream::markFlowing() {
    workingOn = nameOf(meidaType()) + "_" + nameOf(streamType());
}

void Stream::pause() {
    setPaused(true);
    workingOn = "pause";
}

void Stream::resume() {
    setPaused(false);
    // Notes the direction alone, without the kind of media that markFlowing() puts in front.
    workingOn = nameOf(PLAY);
}

void Stream::togglePause() {
    if (isPaused())
        resume();
    else
        pause();
}

void Stream::distroy() {
    close();
    workingOn.clear();
    // Cleared after close(), so the handlers are still in place while it runs. The record stays,
    // and id() can still be read.
    onStatus = {};
    onIoError = {};
}

void Stream::changeVolume(double value) {
    // The record is changed along with the stream, so that setting() keeps telling the volume in
    // use.
    setting_.volume = value;
    setVolume(value);
    Logger::log_v(concat("streamID=", id(), " volume=", volume()));
}

void Stream::changeBufferTime(double seconds) {
    setting_.buffertime = seconds;
    setBufferTime(Seconds(seconds));
    Logger::log_v(concat("streamID=", id(), " bufferTime=", bufferTime().count()));
}

QString Stream::bufferText() const {
    return concat(" bufferTime=", bufferTime().count(), " useJitterBuffer=", setting_.useJitterBuffer,
                  " bufferTimeMax=", setting_.buffertimeMax);
}

QString Stream::infos() const {
    // Dereferences the connection, so the stream must have one.
    return concat("uri=", connection()->uri(), " id=", id(), " streamType=", nameOf(streamType()),
                  " meidaType=", nameOf(meidaType()), " isFlv=", isFlv(), " volume=", volume(),
                  " workingOn=", workingOn, bufferText(), " audioBufferLength=", audioBufferLength().count(),
                  " audioBytesPerSecond=", audioBytesPerSecond());
}

} // namespace velquo
