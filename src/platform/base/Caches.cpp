/*
 * Makes the newest holder of caches the current one and restores its predecessor when it ends, so
 * holders must end in reverse order.
 */
#include "platform/base/Caches.h"

#include <stdexcept>
#include <utility>

namespace velquo {
namespace {

Caches* currentCaches = nullptr;

} // namespace

Caches& Caches::current() {
    if (!currentCaches)
        throw std::logic_error("There are no caches without an application");
    return *currentCaches;
}

Caches::Caches() : previous_(std::exchange(currentCaches, this)) {}

Caches::~Caches() {
    currentCaches = previous_;
}

void Caches::clear() {
    // The kinds themselves stay, so references from get remain valid.
    for (auto& [kind, held] : held_)
        held->clear();
}

} // namespace velquo
