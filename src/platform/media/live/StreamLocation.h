#pragma once

#include "platform/media/codec/MediaInput.h"
#include "platform/media/rtmp/RtmpAddress.h"

namespace velquo {

/// Where FFmpeg finds a live stream. The name travels as an option, so nothing in it can change the address.
inline MediaLocation streamLocation(const RtmpAddress& address, const QString& name) {
    return {.url = address.serverUrl(),
            .protocols = "rtmp,tcp",
            .format = "flv",
            .options = {{"rtmp_app", address.application},
                        {"rtmp_tcurl", address.url()},
                        {"rtmp_playpath", name},
                        {"rtmp_live", "live"},
                        {"rtmp_buffer", "0"},
                        {"tcp_nodelay", "1"}}};
}

} // namespace velquo
