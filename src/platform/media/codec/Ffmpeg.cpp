#include "platform/media/codec/Ffmpeg.h"

#include <array>

namespace velquo::ffmpeg {
namespace {

// Failures reach the log through our own errors; FFmpeg would add a line for every damaged packet.
[[maybe_unused]] const bool isQuiet = (av_log_set_level(AV_LOG_QUIET), true);

template <typename T>
T* allocated(T* object) {
    if (!object)
        throw std::bad_alloc();
    return object;
}

} // namespace

Frame makeFrame() {
    return Frame(allocated(av_frame_alloc()));
}

Packet makePacket() {
    return Packet(allocated(av_packet_alloc()));
}

int check(int result, const char* attempted) {
    if (result >= 0)
        return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    throw MediaError(std::string("Cannot ") + attempted + ": " + reason.data());
}

Dictionary::Dictionary(const Options& options) {
    for (const auto& [key, value] : options)
        av_dict_set(&entries_, key, value.toUtf8().constData(), 0);
}

} // namespace velquo::ffmpeg
