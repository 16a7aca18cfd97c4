/*
 * Keeps one bus listener per row, so that an event on the bus runs the row's command.
 */
#include "platform/wiring/CommandMap.h"

#include "platform/wiring/Injector.h"

#include <algorithm>

namespace velquo {

void CommandMap::add(const Key& key, Runner runner) {
    // Repeating a mapping changes nothing, so its command still runs once per event.
    if (std::ranges::find(rows_, key, &Row::key) != rows_.end())
        return;
    rows_.push_back({key, {this, [this, runner](Event& event) { runner(injector_, event); }}});
    injector_.bus().addEventListener(key.type, rows_.back().listener);
}

void CommandMap::remove(const Key& key) {
    const auto row = std::ranges::find(rows_, key, &Row::key);
    if (row == rows_.end())
        return;
    // Comes before the erase, which destroys the listener passed here.
    injector_.bus().removeEventListener(key.type, row->listener);
    rows_.erase(row);
}

std::vector<CommandMap::Key> CommandMap::rows() const {
    std::vector<Key> keys;
    keys.reserve(rows_.size());
    for (const Row& row : rows_)
        keys.push_back(row.key);
    return keys;
}

} // namespace velquo
