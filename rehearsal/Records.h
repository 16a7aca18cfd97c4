#pragma once

#include "rehearsal/Payload.h"
#include "service/constants/FileConstants.h"
#include "service/constants/SessionConstants.h"
#include "service/constants/UserConstants.h"

#include <QStringList>

#include <set>
#include <vector>

namespace velquo::rehearsal {

/// A word with these bits: `bits(UserAuthType::SPEAK, UserAuthType::CAMERA)`.
constexpr int bits(WireCode auto... each) {
    return (0 | ... | codeOf(each));
}

/// A user as the server knows it.
struct Attendee {
    int id = 0;
    QString nickName = QString("同学%1").arg(id);
    UserRoleType role = UserRoleType::MEMBER;
    int roomId = 1;
    int rights = bits(UserAuthType::CHITCHAT);
    bool isSpeaking = false;
    bool isOnCamera = false;
    bool isMainTeacher = false;
    int clientKind = UserConstants::FROM_PC;
    QString userName = QString("user%1").arg(id);
    int lastRoomId = 1;
    /// 0 lets the classroom count the joins.
    qint64 joinTime = 0;

    /// The main teacher, with every right and with microphone and camera off.
    static Attendee teacher(int id, const QString& nickName);

    /// Who the user is, as the room list and the login reply say it.
    [[nodiscard]] Payload identity() const;
    [[nodiscard]] Payload record() const;
};

/// A room and what it is looking at.
struct Room {
    int id = 0;
    int hostId = 0;
    QString name = QString("第%1组").arg(id - 1);
    TopTabType tab = TopTabType::TAB_DOCUMENT;
    int documentId = 0;
    int mediaId = 0;
    int focusUserId = 0;
    /// The stream of the running screen share; empty for none.
    QString screenShare{};

    /// The room's record followed by that of its settings.
    [[nodiscard]] Payload record() const;
};

/// A document or a media file of the session.
struct SharedFile {
    struct Variant {
        int bitrate = 0;
        QString url;
    };

    int id = 0;
    FileType type = FileType::PDF;
    QString name{};
    /// Where the client finds it, below the configured address.
    QString path{};
    QString extension{};
    QString remoteUrl{};
    /// A `FileStatus` or a `MediaStatus`.
    int status = 0;
    int openedBy = 0;
    std::set<int> roomIds{1};

    // Of a document.
    int pageCount = 1;
    int page = 0;
    int frame = -1;
    /// The frame count of each page, joined by commas.
    QString frameCounts{};
    QStringList pageUrls{};

    // Of a media file.
    double seekTime = 0;
    int sequence = 0;
    std::vector<Variant> variants{};

    static SharedFile whiteboard();

    [[nodiscard]] Payload record() const;
};

} // namespace velquo::rehearsal
