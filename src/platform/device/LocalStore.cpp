/*
 * Reads the JSON file once, on construction; later changes stay in memory until flush writes all
 * the values back.
 */
#include "platform/device/LocalStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace velquo {

LocalStore::LocalStore(const QString& name)
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velquo-pad/" + name + ".json") {
    if (QFile file(path_); file.open(QIODevice::ReadOnly))
        values_ = QJsonDocument::fromJson(file.readAll()).object();
}

bool LocalStore::flush() const {
    QSaveFile file(path_);
    // The folder must exist before the file can be opened in it; the first step that fails skips
    // the rest.
    return QDir().mkpath(QFileInfo(path_).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(QJsonDocument(values_).toJson()) >= 0 && file.commit();
}

} // namespace velquo
