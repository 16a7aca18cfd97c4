#pragma once

#include "service/constants/SessionConstants.h"
#include "service/constants/ToolConstants.h"
#include "service/parse/records/PackCmdInVO.h"
#include "session/setting/AudioSettingVO.h"

#include <QPointF>

namespace velquo {

/// What a vote asks.
struct VoteQuestion {
    /// 1 is a single choice, any other number a multiple choice.
    int voteType = 0;
    /// The number of options.
    int size = 0;
    /// The time for answering.
    int second = 0;
    QString description;
};

/// The users that a roll call has drawn.
struct RollCallDraw {
    int animationType = 0;
    /// Whether they replace the users drawn so far or are added to them.
    bool needReset = false;
    std::vector<int> userIds;
};

template <PackSystemType Command, PackCommandForwardType Forward>
using PackSystemCmd = PackCmdOf<PackModuleType::SYSTEM, Command, Forward>;

// To the server.

/// Replaces the session's setting word.
struct PackSystemCmd_1 : PackSystemCmd<PackSystemType::SYNC_SETTING, PackCmdInVO::FORWARD_ALL_SESSION> {
    [[nodiscard]] QJsonObject toJson() const override;

    int setting = 0;
};

/// The state of the countdown.
struct PackSystemCmd_3 : PackSystemCmd<PackSystemType::COUNT_DOWN, PackCmdInVO::FORWARD_IN_CLASSROOM> {
    [[nodiscard]] QJsonObject toJson() const override;

    CountConfConst visibleRange{};
    int second = 0;
    SystemConst status{};
    int maxSecond = 0;
};

/// Starts a vote.
struct PackSystemCmd_4 : PackSystemCmd<PackSystemType::START_VOTE, PackCmdInVO::FORWARD_IN_CLASSROOM> {
    [[nodiscard]] QJsonObject toJson() const override;

    VoteQuestion question;
};

/// Answers a vote.
struct PackSystemCmd_5 : PackSystemCmd<PackSystemType::VOTE, PackCmdInVO::FORWARD_IN_CLASSROOM> {
    [[nodiscard]] QJsonObject toJson() const override;

    /// Bit i is set when option i is chosen.
    int result = 0;
};

/// Publishes the results of the vote.
struct PackSystemCmd_6 : PackSystemCmd<PackSystemType::END_VOTE, PackCmdInVO::FORWARD_IN_CLASSROOM> {};

/// Announces a roll call.
struct PackSystemCmd_7 : PackSystemCmd<PackSystemType::RANDOM_SELECT, PackCmdInVO::FORWARD_IN_CLASSROOM_EXCEPT_SENDER> {
    [[nodiscard]] QJsonObject toJson() const override;

    RollCallDraw draw;
};

/// Switches the centre tab for the room.
struct PackSystemCmd_9 : PackSystemCmd<PackSystemType::SYNC_NAVIGATION, PackCmdInVO::FORWARD_IN_CLASSROOM> {
    [[nodiscard]] QJsonObject toJson() const override;

    TopTabType tab{};
};

/// Starts or ends a live video.
struct PackSystemCmd_10 : PackSystemCmd<PackSystemType::SYNC_VIDEO_LIVE_ON, PackCmdInVO::FORWARD_IN_CLASSROOM> {
    [[nodiscard]] QJsonObject toJson() const override;

    QString liveName;
    bool isOn = false;
};

/// Starts or ends a screen share.
struct PackSystemCmd_11
    : PackSystemCmd<PackSystemType::SYNC_SCREEN_SHARE_ON, PackCmdInVO::FORWARD_IN_CLASSROOM_EXCEPT_SENDER> {
    [[nodiscard]] QJsonObject toJson() const override;

    QString screenShareName;
    bool isOn = false;
    int screenWidth = 0;
    int screenHeight = 0;
};

/// The presenter's pointer.
struct PackSystemCmd_12 : PackSystemCmd<PackSystemType::SYNC_FOLLOW, PackCmdInVO::FORWARD_IN_CLASSROOM> {
    [[nodiscard]] QJsonObject toJson() const override;

    int status = 0;
    QPointF position;
};

/// Asks for a user's voice settings.
struct PackSystemCmd_13 : PackSystemCmd<PackSystemType::GET_VOICE_SETTING, PackCmdInVO::FORWARD_CALL> {
    [[nodiscard]] QJsonObject toJson() const override;

    int targetUserId = 0;
};

/// Publishes the own voice settings.
struct PackSystemCmd_14 : PackSystemCmd<PackSystemType::SET_VOICE_SETTING, PackCmdInVO::FORWARD_CALL> {
    [[nodiscard]] QJsonObject toJson() const override;

    /// Does not travel.
    int targetUserId = 0;
    AudioSettingVO vo;
};

/// Changes a user's voice settings.
struct PackSystemCmd_15 : PackSystemCmd<PackSystemType::MODIFY_VOICE_SETTING, PackCmdInVO::FORWARD_SPECIFIC_USERS> {
    [[nodiscard]] QJsonObject toJson() const override;

    int targetUserId = 0;
    AudioSettingVO vo;
};

/// Changes the rights of a whole class.
struct PackSystemCmd_16 : PackSystemCmd<PackSystemType::CHANGE_ALL_SETTING, PackCmdInVO::FORWARD_ALL_SESSION> {
    [[nodiscard]] QJsonObject toJson() const override;

    /// 0 means the members; any other number everybody but the teacher side.
    int allMember = 0;
    RightChange audioType = RightChange::KEEP;
    RightChange vedioType = RightChange::KEEP;
    RightChange paintType = RightChange::KEEP;
};

/// Ends the answering of the vote.
struct PackSystemCmd_18 : PackSystemCmd<PackSystemType::STOP_VOTE, PackCmdInVO::FORWARD_IN_CLASSROOM> {};

/// Changes the session mode.
struct PackSystemCmd_22 : PackSystemCmd<PackSystemType::CHANGE_SESSION_MODE, PackCmdInVO::FORWARD_ALL_SESSION> {
    [[nodiscard]] QJsonObject toJson() const override;

    SessionMode currentSessionMode{};
};

/// Tells that the vote tool has been opened.
struct PackSystemCmd_31 : PackSystemCmd<PackSystemType::CLICK_VOTE, PackCmdInVO::FORWARD_IN_CLASSROOM> {};

// From the server.

/// The state of the countdown.
struct CountDownState {
    /// The seconds left.
    int second = 0;
    /// The seconds that it started from.
    int maxSecond = 0;
    CountConfConst visibelRange{};
    SystemConst status{};
};

/// How many have answered so far.
struct VoteTally {
    int voteNowNum = 0;
    int time = 0;
};

/// One user's answer to a vote.
struct VoteAnswer {
    int userId = 0;
    QString userName;
    /// Bit i is set when option i is chosen.
    int result = 0;
};

/// The published results of a vote.
struct VoteResults {
    std::vector<VoteAnswer> result2;
    /// The number of options.
    int size = 0;
};

using PackSystemOut_7 = RollCallDraw;

/// The centre tab has been switched.
struct NavTabChange {
    TopTabType focusNavigationTab{};
    int sendUserID = 0;
};

/// A live video has started or ended.
struct PackSystemOut_10 {
    int roomId = 0;
    QString liveName;
    bool isOn = false;
};

/// A screen share has started or ended.
struct PackSystemOut_11 {
    int roomId = 0;
    QString streamName;
    bool isOn = false;
    int screenWidth = 0;
    int screenHeight = 0;
};

/// The presenter's pointer.
struct PointerState {
    int status = 0;
    double x = 0;
    double y = 0;
};

/// A user's voice settings as they travel.
struct VoiceSetting {
    int userId = 0;
    bool isAllow = false;
    double volume = 0;
    int videoQuality = 0;
    bool isEchosuppression = false;
    double bufferTime = 0;
    int framesPerPacket = 0;
    int noiseSuppressionLevel = 0;
    int encodeQuality = 0;
    QString micros;
    QString enhancedOptionMode;
};

/// The rights of a whole class have changed.
struct ClassRightsChange {
    /// True for the members only, false for everybody but the teacher side.
    bool allMember = false;
    RightChange audioType = RightChange::KEEP;
    RightChange vedioType = RightChange::KEEP;
    RightChange paintType = RightChange::KEEP;
};

/// The session mode has changed.
struct PackSystemOut_22 {
    SessionMode currentSessionMode{};
};

} // namespace velquo
