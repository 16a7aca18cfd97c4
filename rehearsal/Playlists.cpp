/*
 * Names a media file's path and the matching playlist on the web server, so that the record sent
 * to clients and the folder ffmpeg writes to agree.
 */
#include "rehearsal/Playlists.h"

#include <QDir>

namespace velquo::rehearsal {

SharedFile mediaFile(int id, FileType type, const QString& name) {
    const QString extension = type == FileType::AUDIO ? "mp3" : "mp4";
    // An audio file with id 7 gets the path "mp3:lesson/7.mp3".
    return {.id = id,
            .type = type,
            .name = name,
            .path = QString("%1:lesson/%2.%1").arg(extension).arg(id),
            .extension = extension};
}

QString playlistFile(const Nginx& nginx, const QString& mediaFolder, const SharedFile& file) {
    const QString folder = nginx.webFolder() + mediaFolder + "_definst_/" + file.path;
    QDir().mkpath(folder);
    return folder + "/playlist.m3u8";
}

} // namespace velquo::rehearsal
