#pragma once

#include <QString>

namespace velquo {

struct XmlElement;

/// The ids of the classroom's menu functions.
enum class MenuItemConst : int {
    AUDIO_SETTING = 1,
    SETTING = 2,
    SCREEN_SHOT = 3,
    GROUP = 4,
    RANDOM = 5,
    BALLOT = 6,
    COUNT_DOWN = 7,
    VIDEO_LINE = 8,
    SCREEN_SHARE = 9,
    HANDS_UP = 10,
};

/// One menu function.
struct MenuVO {
    MenuItemConst id{};
    QString name{};
    QString label{};
    QString skin{};

    void readXML(const XmlElement& item);

    bool operator==(const MenuVO&) const = default;
};

} // namespace velquo
