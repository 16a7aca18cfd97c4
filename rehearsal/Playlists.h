#pragma once

#include "rehearsal/Nginx.h"
#include "rehearsal/Records.h"

namespace velquo::rehearsal {

/// The output arguments with which ffmpeg writes a finished HLS playlist of two-second segments.
inline constexpr auto HLS_OUTPUT =
    " -c:v libx264 -preset veryfast -pix_fmt yuv420p -force_key_frames expr:gte(t,n_forced*2) "
    "-c:a aac -f hls -hls_time 2 -hls_playlist_type vod";

/// The record of a video or audio file whose playlist lies below the media folder.
SharedFile mediaFile(int id, FileType type, const QString& name);

/// The file on the web server at which the client looks for the playlist. Its folder is made.
QString playlistFile(const Nginx& nginx, const QString& mediaFolder, const SharedFile& file);

} // namespace velquo::rehearsal
