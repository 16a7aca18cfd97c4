#pragma once

#include "platform/media/capture/CameraCapture.h"
#include "platform/media/capture/MicrophoneCapture.h"
#include "platform/media/codec/Encoders.h"
#include "platform/media/codec/MediaInput.h"

namespace velquo {

/// One publishing transport: encodes what is captured and sends it as FLV. It writes the tags itself, because FFmpeg's
/// muxer must know all tracks and sizes in advance. Every call may block, and throws MediaError.
class FlvSender {
public:
    FlvSender(const MediaLocation& location, std::optional<H264Settings> h264, std::stop_token stop);
    FlvSender(const FlvSender&) = delete;
    FlvSender& operator=(const FlvSender&) = delete;

    void send(const CapturedPicture& picture);
    void send(const CapturedSound& sound);

private:
    enum class Tag : std::uint8_t { AUDIO = 8, VIDEO = 9, METADATA = 18 };

    void startVideo(const CameraSettings& settings, Seconds time);
    void sendMetadata(Seconds time);
    void sendTag(Tag tag, Seconds time, const QByteArray& body);
    void write(const QByteArray& bytes);
    /// The stream's time of a capture; it begins at 0 and never runs backwards.
    Seconds stamp(MediaTime captured, Seconds& previous);

    std::optional<H264Settings> h264_;
    std::stop_token stop_;
    ffmpeg::Owned<AVIOContext, avio_closep> transport_;
    std::optional<VideoEncoder> video_;
    std::optional<VoiceEncoder> voice_;
    std::optional<MediaTime> origin_;
    Seconds videoTime_{};
    Seconds voiceTime_{};
};

} // namespace velquo
