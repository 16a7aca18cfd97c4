#pragma once

#include "platform/base/Callback.h"
#include "platform/time/Clock.h"

namespace velquo {

inline constexpr int FRAME_RATE = 30;
/// Rounded down, so that a second holds all of its frames.
inline constexpr Clock::Duration FRAME_PERIOD = Clock::Duration(1s) / FRAME_RATE;

/// Calls `listener` at every logical frame from the next on. Frames tick only while something listens, and adding the
/// same listener again does nothing.
void addFrameListener(Callback<> listener);
void removeFrameListener(const Callback<>& listener);
/// Whether the next frame comes by itself within a frame's period: something listens and the clock follows real time.
bool isNextFrameNear();

} // namespace velquo
