#pragma once

#include "platform/base/Numbers.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace velquo {

using Sample = std::int16_t;
/// The channels are interleaved.
using Samples = std::vector<Sample>;

/// The rate in hertz and the channels of some `Samples`.
struct SoundFormat {
    int rate;
    int channels;

    /// The number of samples, of all channels, that last so long.
    std::size_t samplesIn(Seconds time) const {
        const int frames = std::max(0, toInt32(std::round(time.count() * rate)));
        return static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
    }
    Seconds durationOf(std::size_t samples) const { return Seconds(static_cast<double>(samples) / (rate * channels)); }

    bool operator==(const SoundFormat&) const = default;
};

/// What is mixed and sent to the loudspeaker.
inline constexpr SoundFormat MIXER_FORMAT{48000, 2};
/// What the microphone delivers, in frames of `VOICE_FRAME`.
inline constexpr SoundFormat VOICE_FORMAT{16000, 1};
inline constexpr Seconds VOICE_FRAME = 20ms;

/// Cut to the samples' range, towards zero; not a number is silence. Called for every sample that is mixed.
inline Sample clipped(double value) {
    using Limits = std::numeric_limits<Sample>;
    return std::isnan(value) ? 0 : static_cast<Sample>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// A volume in 0 to 1; what is not a number is silent.
inline double clampedVolume(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

} // namespace velquo
