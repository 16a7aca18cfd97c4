/*
 * Maps voice settings to and from a JSON object, using the same eight keys in both directions so
 * that a written object reads back unchanged.
 */
#include "session/setting/AudioSettingVO.h"

#include <QJsonObject>

namespace velquo {

// A key that is absent or of the wrong type does not keep the old value: the field becomes empty,
// 0 or false. A fractional number in an integer field, such as 2.5, also reads as 0.
void AudioSettingVO::decodeJson(const QJsonObject& object) {
    name = object["name"].toString();
    volume = object["volume"].toDouble();
    isEchoSuppression = object["isEchoSuppression"].toBool();
    noiseLevel = object["noiseLevel"].toInt();
    quality = object["quality"].toInt();
    fluent = object["fluent"].toDouble();
    videoQuality = object["videoQuality"].toInt();
    enhancedOptionMode = object["enhancedOptionMode"].toString();
}

QJsonObject AudioSettingVO::encode2Json() const {
    return {{"name", name},
            {"volume", volume},
            {"isEchoSuppression", isEchoSuppression},
            {"noiseLevel", noiseLevel},
            {"quality", quality},
            {"fluent", fluent},
            {"videoQuality", videoQuality},
            {"enhancedOptionMode", enhancedOptionMode}};
}

} // namespace velquo
