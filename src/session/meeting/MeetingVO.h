#pragma once

#include "service/constants/SessionConstants.h"

#include <QDateTime>
#include <QString>

namespace velquo {

/// All that the client knows about its class session: the launch parameters, and the state that the server gives.
/// The defaults describe a test session on this computer.
struct MeetingVO {
    static constexpr qint64 DEFAULT_LENGTH_MS = 365LL * 24 * 60 * 60 * 1000;

    // What the login tells the server.
    QString meetingId = "7742";
    QString meetingName = meetingId;
    int maxSeats = 100;
    int maxMembers = 20;
    int confMRoomId = 257084;
    int confServerPort = 19486;
    QString confServerIp = "127.0.0.1";
    double meetingCreateTime = 0;
    /// Milliseconds since 1970 as decimal text, like the end time.
    QString meetingStartTime = QString::number(QDateTime::currentMSecsSinceEpoch());
    QString meetingEndTime = QString::number(meetingStartTime.toLongLong() + DEFAULT_LENGTH_MS);
    TeachingMode mode = TeachingMode::NORMAL_TEACHING;
    int orgId = 0;
    int courseId = 0;
    int topicId = 0;
    int auth = 0;
    /// A credential: keep it out of the log.
    QString token;

    // Servers.
    QString remote_url = "127.0.0.1";
    int remote_port = 8088;
    QString audioFMS_url = "rtmfp://127.0.0.1:7989/VelquoMIC";
    QString videoFMS_url = audioFMS_url;
    QString screenShareFMS_url = audioFMS_url;
    QString mediaFMS_url;
    QString tq_url = "rtmp://127.0.0.1/CameraDemo/";
    QString tq_lineName;
    QString chatUrl = "http://127.0.0.1/zt1.5/getSessionChat.php";
    QString chatLog_url;
    QString vcrUrl;
    QString api_url = "http://127.0.0.1/admin";

    // Pages for the system browser.
    QString msg_review = "http://127.0.0.1/review";
    QString msg_sessionClose;
    QString msg_sessionMaxClients;
    QString error_sessionIsEnd;
    QString error_trailOut;
    QString recording_url = "http://127.0.0.1/recordings";

    // The rest of the launch.
    QString topTitle;
    QString meetingDate;
    QString sessionDate;
    QString offsetTime;
    QString language = "cn";
    QString clientConfigUrl = "assets/client_config_velquo.xml";
    bool isLocal = false;
    QString content = "";
    QString contentType = "qq";
    QString qq_url;

    // The server's state; 0 until the login is answered.
    MeetingStatus status{};
    /// A word of `GlobalSettingConst` bits.
    int setting = 0;
    SessionMode currentSessionMode{};
};

} // namespace velquo
