/*
 * Looks renderings up by a hash of everything that goes into them, so a changed drawing simply has
 * a new key. `stored_` holds the last run's entries and this run's new ones; `used_` holds what
 * this run asked for, and only that is saved.
 */
#include "RenderCache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QSaveFile>

namespace velquo::art {

RenderCache::RenderCache(QString path, QByteArray version) : path_(std::move(path)), version_(std::move(version)) {
    if (path_.isEmpty())
        return;
    // A missing cache file reads as empty, which leaves `stored_` empty.
    QDataStream stream(readFile(path_));
    stream >> stored_;
}

Rendering RenderCache::render(const Drawing& drawing, const std::optional<QRectF>& box, const char* format) {
    QByteArray recipe;
    QDataStream stream(&recipe, QIODevice::WriteOnly);
    stream << version_ << toXml(drawing.shapes) << drawing.definitions << drawing.density << box.value_or(QRectF())
           << format;
    const QByteArray key = QCryptographicHash::hash(recipe, QCryptographicHash::Sha1);
    // A new rendering goes into `stored_` too, so asking again in the same run finds it.
    if (!stored_.contains(key)) {
        const Raster raster = box ? Raster{art::render(drawing, *box), *box} : renderTight(drawing);
        stored_[key] = {encode(raster.image, format), raster.box};
    }
    const auto& [file, covered] = used_[key] = stored_[key];
    return {file, covered};
}

void RenderCache::save() const {
    if (path_.isEmpty())
        return;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << used_;
    writeFile(path_, bytes);
}

void writeFile(const QString& path, const QByteArray& content) {
    if (readFile(path) == content)
        return;
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    // QSaveFile replaces the old file only on commit, so a failed write leaves the old content in
    // place.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.commit())
        throw ArtError(path + ": " + file.errorString());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace velquo::art
