/*
 * Encodes the payload of outgoing room commands and turns incoming room payloads into events.
 * writePayload picks the record type by command and appends its fields; readPayload picks a reader
 * by command, which consumes the buffer from front to back, and dispatches the result once it is
 * fully built. Nothing in a payload names its fields, so the order of the reads is the format: a
 * moved or dropped read shifts whatever follows it. The room and setting records are shared
 * building blocks, while the larger messages differ in the order of what surrounds them.
 */
#include "app/log/Logger.h"
#include "events/packer/PackRoomEvents.h"
#include "service/parse/packers/ModulePackers.h"
#include "service/parse/packers/SharedRecords.h"
#include "service/parse/records/FileRecords.h"

namespace velquo {

using PackFileUtils::onFileUnPack;
using PackUserUtils::onUserUnPack;
using PackUserUtils::unpackUserList;

namespace {

/// The room record and the room-setting record.
namespace PackRoomUtils {

RoomVO unpackRoom(ByteBuffer& in) {
    RoomVO room;
    room.roomId = in.readI32();
    // The braces turn the code into the enum without checking that an enumerator exists for it, so
    // an unknown code survives into the record.
    room.roomType = RoomType{in.readI8()};
    room.roomName = in.readUtf();
    room.hosterId = in.readI32();
    return room;
}

/// The record carries no room id; only the messages that list several rooms fill one in.
RoomSettingVO unpackRoomSetting(ByteBuffer& in, int roomId = 0) {
    RoomSettingVO setting;
    setting.roomId = roomId;
    setting.isGrabMic = in.readBool();
    setting.isRandomSelect = in.readBool();
    setting.isCountdown = in.readBool();
    setting.isVote = in.readBool();
    setting.isBgMusic = in.readBool();
    setting.onlyDeleteFiles = in.readBool();
    setting.isVedioLive = in.readBool();
    setting.liveStreamName = in.readUtf();
    setting.isScreenShare = in.readBool();
    setting.screenShareStreamName = in.readUtf();
    setting.screenWidth = in.readI32();
    setting.screenHeight = in.readI32();
    return setting;
}

} // namespace PackRoomUtils

using PackRoomUtils::unpackRoom;
using PackRoomUtils::unpackRoomSetting;

/// The order of every message but the initial data, which has the media file before the draft.
void readFocusFiles(ByteBuffer& in, RoomVO& room) {
    room.focusDocumentId = in.readI32();
    room.focusDraftId = in.readI32();
    room.focusMediaId = in.readI32();
}

QString describe(const RoomVO& room) {
    return QString("room.hosterId=%1roomId=%2").arg(room.hosterId).arg(room.roomId);
}

// Initial data follows each file record with a text of room ids, which a plain onFileUnPack would
// leave in the buffer to be misread as the next record. The text "3|7|" becomes the rooms "3" and
// "7".
std::shared_ptr<FileVO> readFileWithRooms(ByteBuffer& in) {
    auto file = onFileUnPack(in);
    file->roomIds = splitRoomIds(in.readUtf());
    return file;
}

RoomInitData readInitData(ByteBuffer& in) {
    RoomInitData data;
    data.room = unpackRoom(in);
    Logger::log("RoomPacker initRoomData " + describe(data.room));
    // With no id passed, the setting's roomId stays 0; the id is found in data.room.
    data.roomSetting = unpackRoomSetting(in);
    data.currentTab = TopTabType{in.readI8()};
    data.musicId = in.readI32();
    data.musicStatus = in.readI8();
    data.musicVolume = in.readI8();
    data.focusDocument = in.readI32();
    data.focusMedia = in.readI32();
    data.focusDraft = in.readI32();
    data.focusUserId = in.readI32();
    data.files = in.readList(readFileWithRooms);
    return data;
}

PackRoomOt_4 readRoomList(ByteBuffer& in) {
    PackRoomOt_4 list;
    // Counts down from the number on the wire, so a zero or negative count gives three empty
    // lists.
    for (int left = in.readI32(); left > 0; --left) {
        // Refers to the stored room, so readFocusFiles below completes the entry in the list and
        // not a copy. Adding another room may invalidate the reference, so it is taken anew in
        // each round.
        RoomVO& room = list.roomList.emplace_back(unpackRoom(in));
        Logger::log("RoomPacker getRoomList " + describe(room));
        // One setting is pushed per room in the same round, which keeps the two lists parallel by
        // index as well as by room id.
        list.roomSettingList.push_back(unpackRoomSetting(in, room.roomId));
        readFocusFiles(in, room);
        for (UserVO& user : in.readList(PackUserUtils::unpackIdentity)) {
            // Users of different rooms end up in one flat list, so each is stamped with its room:
            // rooms 3 and 5 with two users each give four entries, two marked 3 and two marked 5.
            user.roomId = room.roomId;
            list.userList.push_back(std::move(user));
        }
    }
    return list;
}

PackRoomOt_12 readRegrouping(ByteBuffer& in) {
    PackRoomOt_12 groups;
    for (int left = in.readI32(); left > 0; --left) {
        RoomVO& room = groups.roomList.emplace_back(unpackRoom(in));
        groups.roomSettings.push_back(unpackRoomSetting(in, room.roomId));
        readFocusFiles(in, room);
        room.focusNavigationTab = TopTabType{in.readI8()};
        // Files are kept by room id, so a second room with the same id would replace the files of
        // the first, though both stay in roomList.
        groups.filesDic[room.roomId] = in.readList(onFileUnPack);
    }
    // Mode and users follow once, after the last room, so these reads depend on each round having
    // consumed its room completely.
    groups.mode = MeetingStatus{in.readI8()};
    groups.userList = unpackUserList(in);
    return groups;
}

// The main room arrives in part: its tab, focus ids and focus user are filled in, but no room
// record is read for it. The tab comes before the focus ids here, the reverse of readRegrouping.
PackRoomOt_15 readDeletedRoom(ByteBuffer& in) {
    PackRoomOt_15 deleted;
    deleted.deleteRoomId = in.readI32();
    deleted.mode = MeetingStatus{in.readI8()};
    deleted.mainRoom.focusNavigationTab = TopTabType{in.readI8()};
    readFocusFiles(in, deleted.mainRoom);
    deleted.mainRoom.focusUserId = in.readI32();
    deleted.files = in.readList(onFileUnPack);
    deleted.userList = unpackUserList(in);
    return deleted;
}

NewRoom readNewRoom(ByteBuffer& in) {
    // The room is read ahead of the return so that it can be logged. The setting, next on the
    // wire, is read while the result is built and keeps roomId 0.
    const RoomVO room = unpackRoom(in);
    Logger::log_fc("user", " createRoom " + describe(room));
    return {.room = room, .setting = unpackRoomSetting(in)};
}

} // namespace

// A command without a case appends nothing. The casts rely on commandType agreeing with the
// record's real type, so a sender that changes the command must use a record the case expects.
void RoomPacker::writePayload(const PackCmdInVO& record, ByteBuffer& out) const {
    using enum PackRoomType;
    switch (PackRoomType{record.commandType}) {
    case GET_CLASSROOM_INITIAL_DATA: out.writeI32(as<PackRoomCmd_3>(record).targetRoomId); break;
    case GET_ROOM_LIST: {
        const auto& range = as<PackRoomCmd_4>(record);
        out.writeI32(range.start).writeI32(range.end);
        break;
    }
    case CHANGE_HOSTER: {
        const auto& change = as<PackRoomCmd_5>(record);
        out.writeI32(change.hostId).writeI32(change.targetRoomId);
        break;
    }
    case CREATE_ROOMS: {
        const auto& split = as<PackRoomCmd_12>(record);
        out.writeI8(split.mode).writeI32(split.members).writeI32(split.groups);
        break;
    }
    case DELETE_CLASSROOM: out.writeI32(as<PackRoomCmd_15>(record).targetRoomId); break;
    default: break;
    }
}

void RoomPacker::readPayload(int commandType, const ByteBaseCommandData&, ByteBuffer& in) {
    using enum PackRoomType;
    switch (PackRoomType{commandType}) {
    case GET_CLASSROOM_INITIAL_DATA:
        dispatch(PackRoomGetInitDataEvent{PackRoomGetInitDataEvent::GET_INIT_DATA, readInitData(in)});
        break;
    case GET_ROOM_LIST:
        dispatch(PackRoomGetRoomListEvent{PackRoomGetRoomListEvent::GET_ROOM_LIST, readRoomList(in)});
        break;
    case CHNAGE_SEETING:
        dispatch(PackRoomChangeSettingEvent{PackRoomChangeSettingEvent::CHANGE_SETTING,
                                            {.auth = in.readI8(), .isOn = in.readBool()}});
        break;
    case QUICK_CREATE_CLASSROOM: dispatch(PackRoomEvent{PackRoomEvent::UPDATE, readRegrouping(in)}); break;
    case DELETE_CLASSROOM: dispatch(PackRoomEvent{PackRoomEvent::DELETE_ROOM, readDeletedRoom(in)}); break;
    case CHANGE_HOSTER_NOTIFY:
        // Braced initialisers are evaluated left to right, so the old hoster is read before the
        // new one. As ordinary call arguments these two reads would have no fixed order.
        dispatch(PackRoomChangeHostNotfyEvent{PackRoomChangeHostNotfyEvent::CHANGE_HOST_NOTIFY,
                                              {.oldHoster = onUserUnPack(in), .newHoster = onUserUnPack(in)}});
        break;
    case NEW_ROOM_NOTIFY:
        dispatch(PackRoomCreateRoomEvent{PackRoomCreateRoomEvent::CREATE_ROOM, readNewRoom(in)});
        break;
    default: break;
    }
}

} // namespace velquo
