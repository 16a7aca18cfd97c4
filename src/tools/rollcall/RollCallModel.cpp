/*
 * Keeps the ids drawn by the roll calls, without duplicates when they are added through select(),
 * and makes the random draw itself.
 */
#include "tools/rollcall/RollCallModel.h"

#include "app/log/Logger.h"

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <unordered_set>

namespace velquo {

std::vector<int> drawAtRandom(std::vector<int> ids, int n) {
    std::ranges::shuffle(ids, *QRandomGenerator::global());
    // The number is brought into range: of 3 ids, a request for 5 gives all 3, and one for -1
    // gives none.
    ids.resize(std::clamp<std::ptrdiff_t>(n, 0, std::ssize(ids)));
    return ids;
}

void RollCallModel::startRandom(const std::vector<int>& ids, int n) {
    QStringList candidates;
    for (const int id : ids)
        candidates.append(toText(id));
    Logger::log(concat("点名[RollCallModel] startRandom 从哪些用户id中随机", n, "个人"));
    Logger::log("点名[RollCallModel]" + candidates.join(','));
    selection_ = drawAtRandom(ids, n);
}

void RollCallModel::select(const std::vector<int>& ids) {
    // The set only answers whether an id is known; the vector keeps the order. An id repeated
    // within `ids` is also added just once.
    std::unordered_set<int> selected(selection_.begin(), selection_.end());
    for (const int id : ids)
        if (selected.insert(id).second)
            selection_.push_back(id);
}

void RollCallModel::setRandomNum(int count) {
    Logger::log(concat("点名[RollCallModel] randomNum", count));
    randomNum_ = count;
}

} // namespace velquo
