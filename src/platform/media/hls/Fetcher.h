#pragma once

#include "platform/media/codec/MediaInput.h"
#include "platform/media/hls/HlsPlayback.h"

namespace velquo {

/// The job of a playback's fetching thread: opens the playlist, starts the presenting thread, keeps the packets a
/// minute ahead of the playhead, and follows every seek.
void fetchPlaylist(MediaLocation location, const std::shared_ptr<HlsPlayback>& playback, const std::stop_token& stop);

} // namespace velquo
