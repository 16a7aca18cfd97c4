#pragma once

#include "service/constants/WireCode.h"

namespace velquo {

/// The kind of a frame, which decides the base record at the start of its body.
enum class PackProtocolType : int {
    COMMAND_PROTOCOL = 1,
    RESPONSE_PROTOCOL = 2,
    HEART_RESPONSE = 3,
    HEART_REQUEST = 4,
};

/// The module of a frame, which decides its packer.
enum class PackModuleType : int {
    MEETING = 1,
    ROOM = 2,
    PAINT = 3,
    FILE = 4,
    CHAT = 5,
    USER = 6,
    SYSTEM = 7,
    MESSAGE = 8,
    ERROR = 9,
    HEART_BEAT = 20,
};

/// To whom the server passes a command.
enum class PackCommandForwardType : int {
    FORWARD_CALL = 0, ///< A call to the server itself.
    FORWARD_ALL_SESSION = 1,
    FORWARD_IN_CLASSROOM = 2,
    FORWARD_IN_CLASSROOM_EXCEPT_SENDER = 3,
    FORWARD_SPECIFIC_USERS = 4,
    FORWARD_N0_USER = 5, ///< Nobody; spelt with a zero.
};

enum class PackMeetingType : int {
    USER_CONNECT = 1,
    MEETING_CLOSED = 2,
    USER_DISCONNECT = 3,
};

enum class PackRoomType : int {
    GET_CLASSROOM_INITIAL_DATA = 3,
    GET_ROOM_LIST = 4,
    CHANGE_HOSTER = 5,
    CHNAGE_SEETING = 7,
    QUICK_CREATE_CLASSROOM = 10, ///< The server has regrouped the class.
    CREATE_ROOMS = 12,
    CREATE_ROOM = 13,
    DELETE_ROOMS_THAN_MAINROOM = 14,
    DELETE_CLASSROOM = 15,
    CHANGE_HOSTER_NOTIFY = 16,
    TEMP_BACK_TO_MAINROOM = 19,
    BACK_TO_GROUP = 20,
    NEW_ROOM_NOTIFY = 21,
};

enum class PackPaintType : int {
    DOC_PAINT_TOOL = 1,
    GET_DOC_PAINT_OBJECTS = 2,
    GET_DOC_PAINT_COMMANDS = 3,
    CLEAR_DOC_PAINT = 4,
};

enum class PackFileType : int {
    ASSIGN_FILE = 1,
    ADD_FILE = 2,
    SYNC_DOC_FILE_STATE = 3,
    SYNC_MEDIA_FILE_STATE = 4,
    REMOVE_FILE = 5,
    GET_FILES = 6,
    UPDATE_MEDIA_FILE_STATE = 7,
    FILE_ID_CREATE = 8,
};

enum class PackChatType : int {
    SEND_MESSAGE = 1,
};

enum class PackUserType : int {
    USER_JOIN_ROOM = 1,
    USER_LEAVE_ROOM = 2,
    USER_JOIN_NOTIFY = 4,
    USER_ROOM_USERS = 5,
    SYNC_SPEEK_ON = 6,
    SYNC_USER_AUTH = 7,
    SYNC_VIDEO_ON = 8,
    SYNC_AUDIO_ON_NOTIFY = 9,
    SYNC_VIDEO_ON_NOTIFY = 10,
    SYNC_USER_HANDS_UP = 15,
    SET_FOCUS_USER = 16,
};

enum class PackSystemType : int {
    SYNC_SETTING = 1,
    COUNT_DOWN = 3,
    START_VOTE = 4,
    VOTE = 5,
    END_VOTE = 6,
    RANDOM_SELECT = 7,
    SYNC_MUSIC = 8,
    SYNC_NAVIGATION = 9,
    SYNC_VIDEO_LIVE_ON = 10,
    SYNC_SCREEN_SHARE_ON = 11,
    SYNC_FOLLOW = 12,
    GET_VOICE_SETTING = 13,
    SET_VOICE_SETTING = 14,
    MODIFY_VOICE_SETTING = 15,
    CHANGE_ALL_SETTING = 16,
    STOP_VOTE = 18,
    CHANGE_SESSION_MODE = 22,
    CLICK_VOTE = 31,
    RANDOM_START = 77,
};

enum class PackMessageType : int {
    NOTIFY = 1,
};

} // namespace velquo
