/*
 * Wraps a single optional store that init opens and close drops. Writes are flushed at once, and
 * isActive keeps the outcome.
 */
#include "app/storage/FlashCookie.h"

#include "platform/device/LocalStore.h"

#include <optional>

namespace velquo {
namespace {

std::optional<LocalStore> store;

} // namespace

void FlashCookie::init() {
    store.emplace(NAME);
}

void FlashCookie::close() {
    store.reset();
}

bool FlashCookie::contains(const QString& key) {
    // A key stored with a null value counts as missing too.
    return store && !store->value(key).isUndefined() && !store->value(key).isNull();
}

QJsonValue FlashCookie::getValue(const QString& key) {
    return contains(key) ? store->value(key) : QJsonValue::Undefined;
}

void FlashCookie::setValue(const QString& key, const QJsonValue& value) {
    if (!store)
        return;
    // If the save fails, doFlush clears the earlier keys along with this one.
    store->setValue(key, value);
    doFlush();
}

void FlashCookie::doFlush() {
    // Also turns false when no store is open.
    isActive = store && store->flush();
    if (store && !isActive)
        store->clear();
}

void FlashCookie::removeAll() {
    if (!store)
        return;
    store->clear();
    doFlush();
}

} // namespace velquo
