#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace velquo {

/// Values by key that outlast the process, kept as one JSON file in the user's data folder.
class LocalStore {
public:
    /// Opens the store of that name. A missing or damaged file gives an empty store.
    explicit LocalStore(const QString& name);

    /// Undefined when the key holds nothing.
    QJsonValue value(const QString& key) const { return values_.value(key); }
    void setValue(const QString& key, const QJsonValue& value) { values_.insert(key, value); }
    void clear() { values_ = {}; }

    /// Saves the values, wholly or not at all. Returns false when they could not be saved.
    bool flush() const;

private:
    QString path_;
    QJsonObject values_;
};

} // namespace velquo
