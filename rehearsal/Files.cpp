/*
 * Reads and writes whole files and encodes pictures in memory, turning the failures that Qt
 * reports as return values into exceptions.
 */
#include "rehearsal/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <stdexcept>

namespace velquo::rehearsal {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content) {
    // The result can be ignored: without the folder, opening the file fails and throws below.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("Cannot write " + path.toStdString());
}

QByteArray pictureFile(const QImage& picture, const char* format, int quality) {
    QBuffer file;
    // The image writer opens the buffer itself. A null picture or an unknown format makes `save`
    // return false.
    if (!picture.save(&file, format, quality))
        throw std::runtime_error(std::string("Cannot encode a picture as ") + format);
    return file.data();
}

} // namespace velquo::rehearsal
