#include "app/log/Quote.h"
#include "platform/time/Clock.h"
#include "service/parse/JsonParser.h"
#include "service/parse/records/ChatRecords.h"
#include "service/parse/records/FileRecords.h"
#include "service/parse/records/MeetingRecords.h"
#include "service/parse/records/PaintRecords.h"
#include "service/parse/records/RoomRecords.h"
#include "service/parse/records/SystemRecords.h"
#include "service/parse/records/UserRecords.h"
#include "support/LogCapture.h"
#include "support/ProtocolRig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace velquo::test {
namespace {

using enum PackCommandForwardType;

/// User 5 sends from room 1 at the time 2^32 + 1.
class Encoding : public testing::Test {
protected:
    Encoding() { Clock::freeze(QDateTime::fromMSecsSinceEpoch(0x1'0000'0001)); }

    template <typename Record>
    QByteArray frameOf(const std::function<void(Record&)>& fill = {}) {
        Record record;
        record.userId = 5;
        record.roomId = 1;
        if (fill)
            fill(record);
        return rig.router().pack(record);
    }

    /// `header` is what follows the length; `tail` is the forward type and all that follows it.
    template <typename Record>
    void expectFrame(const char* header, const QByteArray& tail, const std::function<void(Record&)>& fill = {}) {
        const QByteArray body = QByteArray::fromHex("00000005 00000001 0000000100000001" + tail);
        const QByteArray length = QByteArray::number(body.size(), 16).rightJustified(8, '0');
        EXPECT_EQ(frameOf<Record>(fill), QByteArray::fromHex(length + header) + body) << header;
    }

    ProtocolRig rig;
};

TEST_F(Encoding, HeartbeatIs31Bytes) {
    EXPECT_EQ(frameOf<PackHeartBeatCmd>(),
              QByteArray::fromHex("00000015 08 04 0014 0000  00000005 00000001 0000000100000001 00  00000001"));
}

TEST_F(Encoding, ForwardListTravelsOnlyWithItsForwardType) {
    expectFrame<PackSystemCmd_6>("08 01 0007 0006", "02", [](auto& r) { r.forwardUserList = {7}; });
    expectFrame<PackSystemCmd_6>("08 01 0007 0006", "04 00000000",
                                 [](auto& r) { r.forwardType = FORWARD_SPECIFIC_USERS; });
    expectFrame<PackSystemCmd_6>("08 01 0007 0006", "04 00000002 00000007 fffffffe", [](auto& r) {
        r.forwardType = FORWARD_SPECIFIC_USERS;
        r.forwardUserList = {7, -2};
    });
}

TEST_F(Encoding, SomeModulesForceKindAndMark) {
    const auto odd = [](PackCmdInVO& r) { r.magic = 3, r.protocolType = PackProtocolType::RESPONSE_PROTOCOL; };
    EXPECT_EQ(frameOf<PackMeetingCmd_1>(odd).mid(4, 2).toHex(), "0001");
    for (const QByteArray& forced :
         {frameOf<PackRoomCmd_3>(odd), frameOf<PackFileCmdIn_1>(odd), frameOf<PackUserCmd_1>(odd)})
        EXPECT_EQ(forced.mid(4, 2).toHex(), "0801");
    for (const QByteArray& kept : {frameOf<PackPaintCmdIn_1>(odd), frameOf<PackChatCmdIn_1>(odd),
                                   frameOf<PackSystemCmd_1>(odd), frameOf<PackHeartBeatCmd>(odd)})
        EXPECT_EQ(kept.mid(4, 2).toHex(), "0302");
}

TEST_F(Encoding, Login) {
    expectFrame<PackMeetingCmd_1>(
        "00 01 0001 0001",
        "00  00000005 09 0001 61 0003 e5b08f 00000017 00000003 01"       // The user.
        "0001 74  0002 3432  0000  0064 0014  0003ec3c 00004c1e 0001 68" // From the token to the conference server.
        "0001 30  0001 31  0001 32  00 01  00000006 00000007 00000008 00000009",
        [](auto& r) {
            r.userVo = {.userId = 5,
                        .role = UserRoleType::TRIAL_MEMBER,
                        .userName = "a",
                        .nickName = "小",
                        .fromType = 23,
                        .currentMarkNum = 3,
                        .mainTeacher = 1};
            r.meetingVo = {.meetingId = "42",
                           .meetingName = {},
                           .confServerIp = "h",
                           .meetingStartTime = "1",
                           .meetingEndTime = "2",
                           .mode = TeachingMode::VIDEO_TEACHING,
                           .orgId = 6,
                           .courseId = 7,
                           .topicId = 8,
                           .auth = 9,
                           .token = "t"};
        });
}

TEST_F(Encoding, LoggedLoginLacksTheToken) {
    PackMeetingCmd_1 login;
    login.meetingVo.token = "secret";
    const QString json = JsonParser::toString(login);
    EXPECT_TRUE(json.contains(R"("meetingId":"7742")"));
    EXPECT_FALSE(json.contains("secret"));
}

QString compact(const auto& objectOrArray) {
    return QString::fromUtf8(QJsonDocument(objectOrArray).toJson(QJsonDocument::Compact));
}

/// A drawing or a list of ids is quoted as the first characters of its document, however many items it holds.
TEST(JsonText, ManyItemsAreQuotedAsTheStartOfTheirDocument) {
    const auto documentOf = [](const CommandVo& command) {
        QJsonArray paints;
        for (const PaintVO& paint : command.paints)
            paints.append(QJsonObject{{"paintId", paint.paintId},
                                      {"paintObjectType", codeOf(paint.paintObjectType)},
                                      {"cmdType", codeOf(paint.cmdType)},
                                      {"x", paint.x},
                                      {"y", paint.y},
                                      {"width", paint.width},
                                      {"height", paint.height}});
        return compact(QJsonObject{{"roomId", command.roomId},
                                   {"fileId", command.fileId},
                                   {"pageIndex", command.pageIndex},
                                   {"operation", codeOf(command.operation)},
                                   {"frame", command.frame},
                                   {"paints", paints}});
    };
    const auto idsOf = [](const std::vector<int>& ids) {
        QJsonArray array;
        for (const int id : ids)
            array.append(id);
        return compact(array);
    };

    CommandVo command{.roomId = R"(7"\房)", .fileId = 9999999, .pageIndex = 2, .frame = -1};
    const std::vector<int> ids{-2147483647 - 1, 0, 7};
    EXPECT_EQ(JsonParser::quote(command), documentOf(command));
    EXPECT_EQ(JsonParser::quote(ids), idsOf(ids));
    command.paints.resize(3);
    EXPECT_EQ(JsonParser::quote(command), documentOf(command));

    // The shortest objects and ids there are, of which the quote shows the most.
    command.paints.resize(10'000);
    const std::vector<int> manyIds(10'000, 7);
    const struct {
        QString quoted, document, rest;
    } cases[]{
        {JsonParser::quote(command), documentOf(command), R"(\d+ more characters, 99\d\d more objects)"},
        {JsonParser::quote(manyIds), idsOf(manyIds), R"(\d+ more characters, 9\d{3} more ids)"},
    };
    for (const auto& [quoted, document, rest] : cases) {
        EXPECT_EQ(quoted.first(Quote::LENGTH), document.first(Quote::LENGTH));
        EXPECT_TRUE(QRegularExpression{"^…\\(" + rest + "\\)$"}.match(quoted.sliced(Quote::LENGTH)).hasMatch())
            << qPrintable(quoted.sliced(Quote::LENGTH));
    }
}

TEST_F(Encoding, Chat) {
    expectFrame<PackChatCmdIn_1>(
        "08 01 0005 0001", "02  00000005 00000009 0001 61 0000 00000002 000d 31373030303030303030303030", [](auto& r) {
            r.toUserId = 9, r.nickName = "a", r.timeStamp = 1.7e12;
            r.contentType = ChatContentType::CHAT_TYPE_RED_BLOONS;
        });
}

TEST_F(Encoding, WhatCannotBeEncodedYieldsNoFrame) {
    const LogCapture log;
    EXPECT_FALSE(frameOf<PackChatCmdIn_1>([](auto& r) { r.content = QString(21845, u'小'); }).isEmpty());
    EXPECT_TRUE(frameOf<PackChatCmdIn_1>([](auto& r) { r.content = QString(21846, u'小'); }).isEmpty());
    EXPECT_TRUE(log.contains("cannot send 5/1"));
    EXPECT_TRUE(frameOf<PackCmdInVO>([](auto& r) { r.appModule = PackModuleType::MESSAGE; }).isEmpty());
    EXPECT_TRUE(frameOf<PackCmdInVO>([](auto& r) { r.appModule = PackModuleType{42}; }).isEmpty());
}

TEST_F(Encoding, User) {
    expectFrame<PackUserCmd_1>("08 01 0006 0001", "01  00000007 00000002 00000003",
                               [](auto& r) { r.joinUserId = 7, r.joinRoomId = 2, r.lastRoomId = 3; });
    expectFrame<PackUserCmd_2>("08 01 0006 0002", "01  00000007 00000002",
                               [](auto& r) { r.leaveUserId = 7, r.leaveRoomId = 2; });
    expectFrame<PackUserCmd_5>("08 01 0006 0005", "00  00000003 00000004", [](auto& r) { r.start = 3, r.end = 4; });
    expectFrame<PackUserCmd_6>("08 01 0006 0006", "03  00000007 01",
                               [](auto& r) { r.targetUserId = 7, r.isOn = true; });
    expectFrame<PackUserCmd_7>("08 01 0006 0007", "02  00000007 01 00000200",
                               [](auto& r) { r.targetUserId = 7, r.isOn = true, r.auth = UserAuthType::DRAWING; });
    expectFrame<PackUserCmd_8>("08 01 0006 0008", "02  00000007 01",
                               [](auto& r) { r.targetUserId = 7, r.isOn = true; });
    expectFrame<PackUserCmd_15>("08 01 0006 000f", "02  00000001 00000007 01",
                                [](auto& r) { r.handsUpUserId = 7, r.isHandsup = true; });
    expectFrame<PackUserCmd_16>("08 01 0006 0010", "02  00000002 00000007 01",
                                [](auto& r) { r.targetRoomId = 2, r.focusUserId = 7, r.isFocus = true; });
}

TEST_F(Encoding, Room) {
    expectFrame<PackRoomCmd_3>("08 01 0002 0003", "00  00000002", [](auto& r) { r.targetRoomId = 2; });
    expectFrame<PackRoomCmd_4>("08 01 0002 0004", "00  00000003 00000004", [](auto& r) { r.start = 3, r.end = 4; });
    expectFrame<PackRoomCmd_5>("08 01 0002 0005", "01  00000007 00000002",
                               [](auto& r) { r.hostId = 7, r.targetRoomId = 2; });
    expectFrame<PackRoomCmd_12>("08 01 0002 000c", "00  02 00000003 00000004",
                                [](auto& r) { r.mode = 2, r.members = 3, r.groups = 4; });
    expectFrame<PackRoomCmd_13>("08 01 0002 000d", "01");
    expectFrame<PackRoomCmd_14>("08 01 0002 000e", "01");
    expectFrame<PackRoomCmd_15>("08 01 0002 000f", "01  00000002", [](auto& r) { r.targetRoomId = 2; });
    expectFrame<PackRoomCmd_19>("08 01 0002 0013", "01");
    expectFrame<PackRoomCmd_20>("08 01 0002 0014", "01");
}

TEST_F(Encoding, FileStates) {
    expectFrame<PackFileCmdIn_1>("08 01 0004 0001", "01  00000009 00000002 01",
                                 [](auto& r) { r.fileId = 9, r.targetRoomId = 2, r.isAssgin = true; });
    expectFrame<PackFileCmdIn_3>("08 01 0004 0003", "03  00000009 04 0006 0007 0002 ffff 40000000 00000005 0003 332c31",
                                 [](auto& r) {
                                     r.fileId = 9, r.status = FileStatus::SYNC, r.totalPageNum = 6, r.totalFrames = 7;
                                     r.currentPage = 2, r.currentFrame = -1, r.currentPosition = 2, r.slideStr = "3,1";
                                 });
    const auto playing = [](PackFileCmdIn_4& r) {
        r.fileId = 9, r.status = MediaStatus::MEDIA_SEEK_PLAY, r.seekTime = 1.5, r.sequence = 4;
    };
    expectFrame<PackFileCmdIn_4>("08 01 0004 0004", "00  00000009 03 3fc00000 00000004 00000005", playing);
    expectFrame<PackFileCmdIn_4>("08 01 0004 0007", "00  00000009 03 3fc00000 00000004 00000005", [&](auto& r) {
        playing(r);
        r.commandType = codeOf(PackFileType::UPDATE_MEDIA_FILE_STATE);
    });
    expectFrame<PackFileCmdIn_5>("08 01 0004 0005", "00  00000001 00000009",
                                 [](auto& r) { r.listId = 1, r.fileId = 9; });
    expectFrame<PackFileCmdIn_5>("08 01 0004 0006", "00",
                                 [](auto& r) { r.commandType = codeOf(PackFileType::GET_FILES); });
    expectFrame<PackFileCmdIn_8>("08 01 0004 0008", "00  0001 6b", [](auto& r) { r.key = "k"; });
}

TEST_F(Encoding, FileRecords) {
    const auto expectRecord = [&]<typename File>(File file, FileType type, const char* typeHex, const char* tail) {
        file.id = 9, file.fileName = "n", file.relativePath = "r", file.pictureUrl = "p", file.fileType = type,
        file.size = 2;
        file.status = 3, file.creatorId = 4, file.createUser = "c", file.createTime = 1.7e12, file.remoteId = 6;
        file.openUserId = 7, file.pathUrl = "u", file.ext = "e", file.tempFileId = "t", file.slideStr = "1";
        const QByteArray location =
            file.remoteUrl.isEmpty() ? "0000 00000007 0001 72" : "0008 66726f6d376e6975 00000007 0001 75";
        expectFrame<PackFileCmdIn_2>("08 01 0004 0002",
                                     "00  00000001 00000003 00000001  00000009 0001 6e 0001 72 0001 70" +
                                         QByteArray(typeHex) + "00000002 03 00000004 0001 63 53c5e7f3 00000006" +
                                         location + "0001 65 0001 74 0001 31" + tail,
                                     [&](auto& r) { r.listId = 3, r.list = {std::make_shared<File>(file)}; });
    };
    FileVO raw;
    raw.data = "xy";
    expectRecord(raw, FileType::UNKNOW_TYPE, "0000", "7879");

    DocumentVO document;
    document.totalPageNum = 6, document.currentPage = 2, document.version = 5, document.pagePicUrls = {"a", "b"};
    expectRecord(document, FileType::PDF, "0005", "0006 0002 ffff 00000000");
    expectRecord(document, FileType::PRESENTER_FLASH, "0002", "0006 0002 ffff 00000000  00000005");
    expectRecord(document, FileType::DRAFT, "0008", "0006 0002 ffff 00000000  00000002 0001 61 0001 62");

    MediaVO media;
    media.remoteUrl = "from7niu", media.seekTime = 1.5, media.subtitleFile = "s", media.sequence = 4,
    media.mediaFileProps = {{8, "v"}};
    expectRecord(media, FileType::AUDIO, "0004", "3fc00000 0001 73 00000004 00000001 00000008 0001 76");
}

TEST_F(Encoding, PaintObjects) {
    const auto expectObject = [&](PaintToolType type, const char* typeHex, const char* tail) {
        const PaintVO paint{{.cmdType = PaintConst::EDIT,
                             .paintObjectType = type,
                             .startX = 5,
                             .startY = 6,
                             .endX = 7,
                             .endY = 8,
                             .x = 1,
                             .y = 2,
                             .width = 3,
                             .height = 4,
                             .rotation = 0.5,
                             .text = "t",
                             .selected = true,
                             .creatorId = 7,
                             .track = {1, 2, 3, 4, 5}},
                            -2,
                            {.thickness = 6.5, .color = 0xFFA500, .alpha = 0.29, .fillColor = 0x80000001}};
        expectFrame<PackPaintCmdIn_1>(
            "08 01 0003 0001",
            "03  0098967f 0002 ffff 03 00000001  00000007 fffffffe 00000000 3f000000  00ffa500 01 06 0000001c "
            "80000001" +
                QByteArray(typeHex) + "01 3f800000 40000000 40400000 40800000 00000003" + tail,
            [&](auto& r) {
                r.fileId = 9999999, r.pageId = 2, r.frame = -1, r.operation = PaintOperation::UNDO;
                r.data = {toWire(paint)};
            });
    };
    for (const char* type : {"01", "02", "05", "06", "08", "09", "0a"})
        expectObject(PaintToolType{QByteArray(type).toInt(nullptr, 16)}, type, "40a00000 40c00000 40e00000 41000000");
    expectObject(PaintToolType::FREE_DRAW, "03", "00000002 3f800000 40000000 40400000 40800000");
    expectObject(PaintToolType::TEXT, "0b", "0001 74");
    expectObject(PaintToolType::BATON, "10", "");
    expectObject(PaintToolType::SQUARE, "07", "");
}

TEST_F(Encoding, PaintPages) {
    expectFrame<PackPaintCmdIn_3>("08 01 0003 0002", "00  00000009 0002", [](auto& r) { r.fileId = 9, r.pageId = 2; });
    expectFrame<PackPaintCmdIn_2>("08 01 0003 0003", "00  00000009 0002 0003",
                                  [](auto& r) { r.fileId = 9, r.pageId = 2, r.frame = 3; });
    expectFrame<PackPaintCmdIn_2>("08 01 0003 0004", "00  00000009 0002 0003", [](auto& r) {
        r.fileId = 9, r.pageId = 2, r.frame = 3, r.commandType = codeOf(PackPaintType::CLEAR_DOC_PAINT);
    });
}

TEST_F(Encoding, System) {
    expectFrame<PackSystemCmd_1>("08 01 0007 0001", "01  00000152", [](auto& r) { r.setting = 0x152; });
    expectFrame<PackSystemCmd_3>("08 01 0007 0003", "02  00000005 0000003c 01 02", [](auto& r) {
        r.second = 5, r.maxSecond = 60, r.visibleRange = CountConfConst::FORWARD_ALL_SESSION,
        r.status = SystemConst::COUNTDOWN_PAUSE;
    });
    expectFrame<PackSystemCmd_4>("08 01 0007 0004", "02  02 04 0000001e 0001 3f",
                                 [](auto& r) { r.question = {2, 4, 30, "?"}; });
    expectFrame<PackSystemCmd_5>("08 01 0007 0005", "02  05", [](auto& r) { r.result = 5; });
    expectFrame<PackSystemCmd_7>("08 01 0007 0007", "03  02 01 00000002 00000009 00000007",
                                 [](auto& r) { r.draw = {2, true, {9, 7}}; });
    expectFrame<PackSystemCmd_9>("08 01 0007 0009", "02  03", [](auto& r) { r.tab = TopTabType::TAB_FACETIME; });
    expectFrame<PackSystemCmd_10>("08 01 0007 000a", "02  0001 6c 01",
                                  [](auto& r) { r.liveName = "l", r.isOn = true; });
    expectFrame<PackSystemCmd_11>("08 01 0007 000b", "03  0001 73 01 00000400 00000300", [](auto& r) {
        r.screenShareName = "s", r.isOn = true, r.screenWidth = 1024, r.screenHeight = 768;
    });
    expectFrame<PackSystemCmd_12>("08 01 0007 000c", "02  03 3f800000 40000000",
                                  [](auto& r) { r.status = 3, r.position = {1, 2}; });
    expectFrame<PackSystemCmd_16>("08 01 0007 0010", "01  03 00 01 02", [](auto& r) {
        r.allMember = 3, r.audioType = RightChange::WITHDRAW, r.vedioType = RightChange::GRANT;
    });
    expectFrame<PackSystemCmd_18>("08 01 0007 0012", "02");
    expectFrame<PackSystemCmd_22>("08 01 0007 0016", "01  68",
                                  [](auto& r) { r.currentSessionMode = SessionMode::SESSION_BREAK; });
    expectFrame<PackSystemCmd_31>("08 01 0007 001f", "02");
}

TEST_F(Encoding, VoiceSettings) {
    const QByteArray body =
        "00 42a00000 00000003 01 3f000000 00000000 ffffffe2 00000008 0000 000a 66756c6c4475706c6578";
    const auto fill = [](auto& r) {
        r.targetUserId = 7;
        r.vo = {.volume = 80,
                .isEchoSuppression = true,
                .noiseLevel = -30,
                .quality = 8,
                .fluent = 0.5,
                .videoQuality = 3,
                .enhancedOptionMode = "headset"};
    };
    expectFrame<PackSystemCmd_13>("08 01 0007 000d", "00  00000007", [](auto& r) { r.targetUserId = 7; });
    expectFrame<PackSystemCmd_14>("08 01 0007 000e", "00" + body, fill);
    expectFrame<PackSystemCmd_15>("08 01 0007 000f", "04 00000000  00000007" + body, fill);
}

} // namespace
} // namespace velquo::test
