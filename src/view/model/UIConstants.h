#pragma once

namespace velquo {

/// How the shown document is fitted to its view.
enum class FileScaleStatus {
    FILE_SCALE_NONE,
    FILE_SCALE_HORIZONTAL, ///< To the width.
    FILE_SCALE_AUTO,       ///< The whole page.
    FILE_SCALE_SLIDER,     ///< A zoom chosen on the scale panel.
    FILE_SCALE_SMALLMAP,   ///< A zoom taken from the mini map.
};

/// The state of the button of the left list.
enum class LeftListBtnStatus {
    LEFT_LIST_BTN_STATUS_HIDE = 1,
    LEFT_LIST_BTN_STATUS_OPEN = 2,
    LEFT_LIST_BTN_STATUS_CLOSE_ANIMATE = 4,
    LEFT_LIST_BTN_STATUS_CLOSE = 8,
};

/// The order of the left list; all but the default put one role's colour first.
enum class LeftListSortType {
    LEFT_LIST_SORT_DEFAULT = 1,
    LEFT_LIST_SORT_YELLOW = 2,
    LEFT_LIST_SORT_GREEN = 4,
    LEFT_LIST_SORT_BLUE = 8,
    LEFT_LIST_SORT_GRAY = 16,
    LEFT_LIST_SORT_CYAN = 32,
};

/// The constants of the pad's views under one name, as in `UIConstants::FILE_SCALE_AUTO`.
namespace UIConstants {

using enum FileScaleStatus;
using enum LeftListBtnStatus;
using enum LeftListSortType;

inline constexpr auto FOCUS_USER_SP = "focusUserSp";
inline constexpr auto VIDEO_USER_SP = "videoUserSp";
inline constexpr int RANDOM_ANIMATION_1 = 1;
inline constexpr int RANDOM_ANIMATION_2 = 2;

} // namespace UIConstants

} // namespace velquo
