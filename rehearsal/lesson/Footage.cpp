/*
 * Builds the parts of ffmpeg commands that show a drawing as a looping input and move it about.
 */
#include "rehearsal/lesson/Footage.h"

#include "platform/base/Concat.h"
#include "rehearsal/Files.h"
#include "rehearsal/lesson/Lesson.h"

#include <QPainter>
#include <QSvgRenderer>

namespace velquo::rehearsal {

QString stillInput(const Lesson& lesson, const QString& name, const QString& drawing, int scale) {
    QSvgRenderer renderer{drawing.toUtf8()};
    // The drawing's view box sets the size: 56 by 56 at scale 2 gives 112 by 112 pixels.
    QImage image(renderer.viewBox().size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    const QString path = concat("/stills/", name, ".png");
    // Serving the picture puts it below the web folder, from where ffmpeg reads it as a plain
    // file.
    lesson.nginx.serve(path, pictureFile(image));
    return concat("-loop 1 -framerate 15 -i ", lesson.nginx.webFolder(), path, " ");
}

// Subtracting half of w and h places the middle of the moving picture. Around (100, 80) with radii
// 30 and 20 it starts at (130, 80) and, at a positive speed, first moves up, since y grows
// downwards.
QString orbit(QPoint centre, QSize radii, double speed) {
    return concat("overlay=", centre.x(), "-w/2+", radii.width(), "*cos(t*", speed, "):", centre.y(), "-h/2-",
                  radii.height(), "*sin(t*", speed, ")");
}

} // namespace velquo::rehearsal
