#pragma once

#include "rehearsal/Nginx.h"

#include <QBuffer>
#include <QImage>

namespace velquo::test {

using rehearsal::freePort;
using rehearsal::Nginx;

/// The file of a picture of one colour, for `Nginx::serve`.
inline QByteArray pictureFile(QSize size, QColor colour, const char* format = "png") {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer file;
    picture.save(&file, format);
    return file.data();
}

} // namespace velquo::test
