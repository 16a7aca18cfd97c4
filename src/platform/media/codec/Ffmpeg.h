#pragma once

#include "platform/media/codec/MediaError.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

/// Ownership and errors of FFmpeg's C interface.
namespace velquo::ffmpeg {

/// For the functions that free an object through the address of its pointer.
template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const {
        release(&object);
    }
};

template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Frame = Owned<AVFrame, av_frame_free>;
using Packet = Owned<AVPacket, av_packet_free>;
using Codec = Owned<AVCodecContext, avcodec_free_context>;

Frame makeFrame();
Packet makePacket();

/// Throws MediaError, which says what was `attempted`, for a negative result.
int check(int result, const char* attempted);

using Options = std::vector<std::pair<const char*, QString>>;

/// Options in the form in which FFmpeg takes them.
class Dictionary {
public:
    explicit Dictionary(const Options& options);
    ~Dictionary() { av_dict_free(&entries_); }
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    AVDictionary** address() { return &entries_; }

private:
    AVDictionary* entries_ = nullptr;
};

} // namespace velquo::ffmpeg
