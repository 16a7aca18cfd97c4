#pragma once

#include "service/constants/WireCode.h"

namespace velquo {

/// The kind of an alert, which chooses its look.
enum class AlertKind : int {
    OPEN_SHIPING = 8, ///< The invitation to open the own camera.
    SIGN_OUT = 16,
    SERVER_DOZE = 32, ///< The connection is lost.
    REPEAT = 64,      ///< Most notices.
    GENERAL = 128,
    TRAILOUT = 256, ///< The trial time is over.
};

/// The kind of an alert's button, which chooses its label.
enum class AlertButtonKind : int {
    BUTTON_CLOSE = 1,
    BUTTON_CONFIRM = 2,
    BUTTON_CANCEL = 4,
    OK_AGREE = 8,
    REFUSE = 16,
    NO_BUTTON = 32,
    JIHUO = 64, ///< Activate: opens the session's trial-out page.
};

/// Both kinds under one name, as in `AlertConstants::SIGN_OUT` and `AlertConstants::BUTTON_CONFIRM`.
namespace AlertConstants {
using enum AlertKind;
using enum AlertButtonKind;
} // namespace AlertConstants

/// Result codes: the negative ones are the server's, the positive ones the client's own.
enum class ErrorConstants : int {
    SESSION_IS_NOT_READY = -100001,
    SESSION_IS_NOT_READY2 = -1000011, ///< Not ready although its start time has passed.
    SESSION_IS_CLOSE = -100002,
    SESSION_USER_ANOTHER_LOGIN = -100005,
    SESSION_IS_OUTOFTIME = -100006,
    SESSION_IS_OUTOFTIME_ALL = -100007,
    SESSION_IS_TRAIL_OUT = -100008,
    SESSION_MAX_CLIENTS = -100009,
    SESSION_ILLEGAL_USER = -100010,
    ERROR_DISCONNECTED = 111111,
    ERROR_SOCKET_CONNECT = 111112,
    ERROR_SESSION_IS_OVER = 111113,
    ERROR_NOT_HAVE_CAMERA = 111114,
    ERROR_NOT_REMOVE_INGROUP = 111115,
    ERROR_VIDEO_CONNECT = 111116,
    ALERT_CLOSE_ALL = 311113,
    SESSION_END_NEED_CLOSE = 311114,
    ALERT_CLOSE_SELF = 311115,
    GET_REMOTE_FILE_FAILED = 311116,
    UPLOAD_FILE_FAILED = 311117,
    GET_COURSE_FAILED = 311118,
    OUTNUMBER_VIDEOON = 311119,
    ADD_FILE_FAILED = 311120,
};

/// The id of a code's text in the language file: its absolute value.
[[nodiscard]] constexpr int textIdOf(ErrorConstants code) {
    const auto bits = static_cast<unsigned>(code);
    return static_cast<int>(codeOf(code) < 0 ? 0U - bits : bits);
}

} // namespace velquo
