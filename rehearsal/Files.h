#pragma once

#include <QByteArray>
#include <QString>

class QImage;

namespace velquo::rehearsal {

/// Throws `std::runtime_error` if it fails.
QByteArray readFile(const QString& path);
/// Makes the file's folder too. Throws `std::runtime_error` if it fails.
void writeFile(const QString& path, const QByteArray& content);

/// The content of a picture's file; a quality of -1 is the format's default. Throws `std::runtime_error` if it fails.
QByteArray pictureFile(const QImage& picture, const char* format = "png", int quality = -1);

} // namespace velquo::rehearsal
