#pragma once

#include "platform/media/Camera.h"
#include "platform/media/H264Settings.h"
#include "platform/media/Microphone.h"
#include "platform/media/codec/Scaler.h"
#include "platform/media/sound/Samples.h"

#include <optional>

namespace velquo {

/// One picture as it travels.
struct EncodedPicture {
    QByteArray bytes;
    bool isKeyFrame = false;
};

/// Encodes a camera's pictures without delay, with FFmpeg's `flv` codec or as H.264. Throws MediaError.
class VideoEncoder {
public:
    VideoEncoder(const CameraSettings& settings, const std::optional<H264Settings>& h264);

    const CameraSettings& settings() const { return settings_; }
    /// For H.264: the decoder configuration record that must precede the pictures.
    QByteArray configuration() const;

    /// The image has the settings' size. `time` only decides when the next key frame is due.
    EncodedPicture encode(const QImage& image, Seconds time);

private:
    CameraSettings settings_;
    ffmpeg::Codec codec_;
    Scaler scaler_;
    std::int64_t frameCount_ = 0;
    Seconds lastKeyFrame_{};
};

/// Encodes a microphone's frames as wide-band Speex; perfect silence takes two bytes a frame. Throws MediaError.
class VoiceEncoder {
public:
    explicit VoiceEncoder(const MicrophoneSettings& settings);

    /// Whether these settings encode like those that it was made with.
    bool fits(const MicrophoneSettings& settings) const;

    /// Takes one `VOICE_FRAME`. The result is empty until a packet is full.
    QByteArray encode(const Samples& samples);

private:
    MicrophoneSettings settings_;
    ffmpeg::Codec codec_;
    std::int64_t sampleCount_ = 0;
    std::int64_t silentFrames_ = 0;
};

} // namespace velquo
