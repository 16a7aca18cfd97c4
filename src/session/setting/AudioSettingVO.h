#pragma once

#include <QString>

class QJsonObject;

namespace velquo {

/// The voice settings of one user.
struct AudioSettingVO {
    /// The microphone that they were made for.
    QString name;
    /// The microphone's gain, 0 to 100.
    double volume = 0;
    /// The volume in headset mode.
    double volume2 = 0;
    bool isEchoSuppression = false;
    /// 0 to -30.
    int noiseLevel = 0;
    /// Of the voice encoding, 0 to 10.
    int quality = 0;
    /// The buffer time of the user's audio stream, 0 to 1 second.
    double fluent = 0;
    /// 0 to 100.
    int videoQuality = 0;
    /// "fullDuplex" or "headset".
    QString enhancedOptionMode;

    /// Reads every field but `volume2`.
    void decodeJson(const QJsonObject& object);
    /// What `decodeJson` reads.
    [[nodiscard]] QJsonObject encode2Json() const;

    bool operator==(const AudioSettingVO&) const = default;
};

} // namespace velquo
