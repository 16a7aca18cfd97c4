/*
 * A plain value record of one room's settings, with each switch off and each size zero until
 * someone fills it in.
 */
#pragma once

#include <QString>

namespace velquo {

/// A room's screen share and its feature switches.
struct RoomSettingVO {
    int roomId = 0;

    bool isScreenShare = false;
    QString screenShareStreamName = "";
    int screenWidth = 0;
    int screenHeight = 0;

    bool onlyDeleteFiles = false;
    bool isGrabMic = false;
    bool isRandomSelect = false;
    bool isCountdown = false;
    bool isVote = false;
    bool isBgMusic = false;
    bool isVedioLive = false;
    QString liveStreamName = "";

    // Compares the room id too, so two rooms with identical switches are still unequal.
    bool operator==(const RoomSettingVO&) const = default;
};

} // namespace velquo
