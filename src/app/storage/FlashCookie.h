#pragma once

#include <QJsonValue>
#include <QString>

namespace velquo {

/// The client's local key-value store. Until `init` opens it, which the pad's start-up does not, reads find nothing
/// and writes are dropped.
class FlashCookie {
public:
    static constexpr auto NAME = "velquo_pc";
    static constexpr auto USER_ID = "userId";
    static constexpr auto USER_LIST_BTN_STATUS = "userListBtnStatus";
    static constexpr auto USER_LIST_SORT_TYPE = "userListSortType";
    static constexpr auto AUDIO_SETTING = "audioSetting";

    /// Whether the last save succeeded.
    static inline bool isActive = false;

    static void init();
    static void close();

    static bool contains(const QString& key);
    /// Undefined unless the store `contains` the key.
    static QJsonValue getValue(const QString& key);
    static void setValue(const QString& key, const QJsonValue& value);
    /// Saves the store; one that cannot be saved is emptied.
    static void doFlush();
    static void removeAll();
};

} // namespace velquo
