/*
 * Turns the media and direction enums into lowercase words; a media value outside the four named
 * ones gives a null string.
 */
#include "media/stream/StreamSettingVO.h"

namespace velquo {

QString nameOf(StreamMedia media) {
    switch (media) {
    case StreamMedia::VIDEO: return "video";
    case StreamMedia::AUDIO: return "audio";
    case StreamMedia::BOTH: return "both";
    case StreamMedia::MEDIA: return "media";
    }
    return {};
}

QString nameOf(StreamDirection direction) {
    return direction == StreamDirection::PUBLISH ? "publish" : "play";
}

} // namespace velquo
