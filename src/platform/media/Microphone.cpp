/*
 * Picks a microphone by the setting and shares one capture of it among those who publish it. The
 * capture is known here only weakly, so it lasts as long as someone else holds it. Settings are
 * clamped and stored, then sent through the channel of a running capture, which also brings back
 * the activity level.
 */
#include "platform/media/Microphone.h"

#include "platform/device/Settings.h"
#include "platform/media/capture/MicrophoneCapture.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>

namespace velquo {
namespace {

// An index outside the system's list gives a null device and so no description. A file is the only
// microphone then: -1 and 0 both find it, 1 finds nothing.
std::optional<Microphone::Description> describe(int index) {
    const QString& choice = Settings::current().microphone;
    if (choice == "default") {
        const QAudioDevice device = index == Microphone::DEFAULT_INDEX ? QMediaDevices::defaultAudioInput()
                                                                       : QMediaDevices::audioInputs().value(index);
        if (!device.isNull())
            return {{.name = device.description(), .deviceId = device.id()}};
    } else if (const QFileInfo file(choice); choice != "none" && file.isFile() && index <= 0) {
        return {{.name = file.fileName(), .file = choice}};
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<Microphone> Microphone::find(Kind kind, int index) {
    const auto description = describe(index);
    return description ? make<Microphone>(*description, kind) : nullptr;
}

void Microphone::setSettings(MicrophoneSettings settings) {
    settings.gain = std::clamp(settings.gain, 0, 100);
    settings.encodeQuality = std::clamp(settings.encodeQuality, 0, 10);
    settings.noiseSuppressionLevel = std::clamp(settings.noiseSuppressionLevel, -60, 0);
    settings.silenceLevel = std::clamp(settings.silenceLevel, 0, 100);
    settings.framesPerPacket = std::clamp(settings.framesPerPacket, 1, 8);
    settings_ = std::move(settings);
    if (const auto running = capture_.lock())
        running->channel().settings.set(effectiveSettings());
}

void Microphone::setGain(int gain) {
    // Goes through setSettings() for the clamping and to reach a running capture: 150 becomes 100.
    MicrophoneSettings settings = settings_;
    settings.gain = gain;
    setSettings(std::move(settings));
}

int Microphone::activityLevel() const {
    // Holding the capture keeps it alive while its level is read; with none running the level is
    // 0.
    const auto running = capture_.lock();
    return running ? running->channel().activityLevel.load() : 0;
}

std::shared_ptr<MicrophoneCapture> Microphone::capture() {
    auto running = capture_.lock();
    if (!running) {
        running = std::make_shared<MicrophoneCapture>(description_, effectiveSettings());
        capture_ = running;
    }
    return running;
}

// The stored settings keep the wish for echo suppression, so settings() still shows it on a plain
// microphone, while the capture gets it switched off.
MicrophoneSettings Microphone::effectiveSettings() const {
    MicrophoneSettings settings = settings_;
    settings.echoSuppression = settings.echoSuppression && isEnhanced();
    return settings;
}

} // namespace velquo
