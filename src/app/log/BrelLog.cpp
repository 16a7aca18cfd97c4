/*
 * Raises a new value to the counter's minimum before storing it, and logs even when nothing has
 * changed.
 */
#include "app/log/BrelLog.h"

#include "app/log/Logger.h"

#include <algorithm>

namespace velquo {

void LoggedCounter::set(int value) {
    value_ = std::max(value, minimum_);
    Logger::log_ui(tag_, concat(text_, value_));
}

void BrelLog::logTheuserItemNum(int num) {
    Logger::log_ui("BrelLog", concat("TheUserList childNum ===== ", num));
}

} // namespace velquo
