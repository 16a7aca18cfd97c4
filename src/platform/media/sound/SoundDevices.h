#pragma once

#include "platform/media/sound/Samples.h"

#include <QByteArray>

#include <functional>
#include <stop_token>

namespace velquo {

class Mixer;

// Both are the whole job of a worker thread.

/// Plays the mix on the default loudspeaker. Without one, or when it fails, it plays into nothing and keeps time.
void playMix(Mixer& mixer, const std::stop_token& stop);

/// Hands on what a microphone hears, in `VOICE_FORMAT` and in blocks of any length. Throws MediaError.
void recordDevice(const QByteArray& deviceId, const std::function<void(const Samples&)>& deliver,
                  const std::stop_token& stop);

} // namespace velquo
