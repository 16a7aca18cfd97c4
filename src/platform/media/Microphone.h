#pragma once

#include "platform/base/Object.h"

#include <QString>

namespace velquo {

class MicrophoneCapture;

/// How a microphone's sound is cleaned and encoded. It is always sent as 16 kHz Speex.
struct MicrophoneSettings {
    /// 0 to 100; 50 leaves the sound as it is.
    int gain = 50;
    /// 0 to 10.
    int encodeQuality = 6;
    /// Decibels, -60 to 0; 0 is off.
    int noiseSuppressionLevel = -30;
    /// 0 to 100: sound below this activity level counts as silence.
    int silenceLevel = 10;
    /// 1 to 8 frames of 20 ms.
    int framesPerPacket = 2;
    /// Sends almost nothing between words.
    bool voiceActivityDetection = true;
    bool echoSuppression = false;
    /// With "headset" or "off" there is no echo to cancel; other modes cancel it.
    QString enhancedMode = "fullDuplex";

    bool cancelsEcho() const { return echoSuppression && enhancedMode != "headset" && enhancedMode != "off"; }
};

/// A microphone: a device, or a sound file that stands in for one. It runs only while a stream publishes it.
class Microphone : public Object {
public:
    enum class Kind { PLAIN, ENHANCED };
    static constexpr int DEFAULT_INDEX = -1;

    struct Description {
        QString name;
        QByteArray deviceId{};
        /// Played in a loop, in place of a device.
        QString file{};
    };

    /// The microphone at a place in the system's list, or null. Only an enhanced one can cancel echo.
    static std::shared_ptr<Microphone> find(Kind kind, int index = DEFAULT_INDEX);

    Microphone(Description description, Kind kind) : description_(std::move(description)), kind_(kind) {}

    const QString& name() const { return description_.name; }
    bool isEnhanced() const { return kind_ == Kind::ENHANCED; }

    const MicrophoneSettings& settings() const { return settings_; }
    /// The values are clamped to their ranges and take effect at once.
    void setSettings(MicrophoneSettings settings);
    void setGain(int gain);

    /// How loud it is now, 0 to 100.
    int activityLevel() const;

    bool isCapturing() const { return !capture_.expired(); }
    /// Keeps the microphone running for as long as the result is held.
    std::shared_ptr<MicrophoneCapture> capture();

private:
    MicrophoneSettings effectiveSettings() const;

    Description description_;
    Kind kind_;
    MicrophoneSettings settings_;
    std::weak_ptr<MicrophoneCapture> capture_;
};

} // namespace velquo
