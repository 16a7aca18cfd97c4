#pragma once

namespace velquo {

/// How many of a room's students hold a right.
enum class RightHolders { NONE = 0, ALL = 1, SOME = 2 };

/// The session's setting word, decoded, and what else the teacher's settings panel shows.
struct GlobalSettingVO {
    bool isWZ = false; ///< Chat.
    bool isMF = false; ///< Magic smileys.
    bool isQQ = false; ///< Balloons.
    bool isTM = false; ///< Barrage.
    bool isVideoTeaching = false;
    bool isJoinRoom = false;
    bool isChangeRoom = false;
    bool trialAverage = false;
    bool splitGroupByRoles = false;

    // Not part of the word.
    RightHolders voiceState = RightHolders::NONE;
    RightHolders videoState = RightHolders::NONE;
    RightHolders paintState = RightHolders::NONE;
    /// The user list shows login names rather than nicknames.
    bool switchIsName = false;
    bool isYY = false;
    bool isSP = false;
    bool isHT = false;
};

} // namespace velquo
