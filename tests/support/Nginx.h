#pragma once

#include "rehearsal/Files.h"
#include "rehearsal/Nginx.h"

#include <QImage>

namespace velquo::test {

using rehearsal::freePort;
using rehearsal::Nginx;
using rehearsal::pictureFile;

/// The file of a picture of one colour, for `Nginx::serve`.
inline QByteArray pictureFile(QSize size, QColor colour, const char* format = "png") {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return pictureFile(picture, format);
}

} // namespace velquo::test
