#pragma once

#include <QString>

namespace velquo {

namespace StreamConst {

/// The number of connections when playing and publishing each have their own, named with these suffixes.
inline constexpr int NC_PP_NUM = 4;
inline const QString PULL = "pull";
inline const QString PUSH = "push";

// The names of the media connections.
inline const QString audioFMS = "audioFMS";
inline const QString videoFMS = "videoFMS";
inline const QString tovaFMS = "tovaFMS";
inline const QString screenFMS = "screenFMS";
inline const QString mediaFMS = "mediaFMS";

// The keys of a stream's settings.
inline const QString VOLUME = "ns.volume";
inline const QString BUFF_TIME = "ns.bufferTime";

} // namespace StreamConst

namespace MicSettingConst {

inline constexpr int MAX_VOLUME = 100;
inline constexpr int MAX_NOISE = -30;
inline constexpr int MAX_QUALITY = 10;
/// The longest audio buffer, in seconds.
inline constexpr int MAX_FLUENT = 1;

// The keys of the microphone's settings.
inline const QString QUALITY = "mic.quality";
inline const QString VOLUME = "mic.gain";
inline const QString NOISE = "mic.noise";
inline const QString ENHANCEDMODE = "mic.enhancedmode";
inline const QString ECHO = "mic.setUseEchoSuppression";

} // namespace MicSettingConst

} // namespace velquo
