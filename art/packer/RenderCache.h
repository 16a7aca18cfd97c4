#pragma once

#include "Drawing.h"

#include <QMap>

#include <optional>

namespace velquo::art {

/// An image file, and the rectangle of the drawing that it covers.
struct Rendering {
    QByteArray file;
    QRectF box;
};

/// Renders drawings, and keeps the results on disk so that the next run renders only what has changed.
class RenderCache {
public:
    /// Keeps nothing when `path` is empty. Results of another `version` of the packer are not used.
    RenderCache(QString path, QByteArray version);

    /// Without a box, all of the drawing is rendered.
    Rendering render(const Drawing& drawing, const std::optional<QRectF>& box, const char* format = "PNG");
    /// Stores what this run has asked for, and forgets the rest.
    void save() const;

private:
    using Entries = QMap<QByteArray, std::pair<QByteArray, QRectF>>;

    QString path_;
    QByteArray version_;
    Entries stored_;
    Entries used_;
};

/// Writes a file whole, making its folder; leaves a file alone that already has this content. Throws ArtError.
void writeFile(const QString& path, const QByteArray& content);
/// Empty when the file cannot be read.
QByteArray readFile(const QString& path);

} // namespace velquo::art
