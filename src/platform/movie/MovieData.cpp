/*
 * Works out where a layer stands between its key frames. poseAt() finds the keys on either side of
 * a frame, bends the progress between them by the later key's ease, and blends the two poses field
 * by field.
 */
#include "platform/movie/MovieData.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace velquo {
namespace {

double eased(KeyEase ease, double progress) {
    const auto along = [progress](QEasingCurve::Type type) { return QEasingCurve(type).valueForProgress(progress); };
    switch (ease) {
    case KeyEase::LINEAR: return progress;
    // The earlier pose holds until the key frame itself, where poseAt() takes this key as the
    // previous one.
    case KeyEase::JUMP: return 0;
    case KeyEase::IN: return along(QEasingCurve::InQuad);
    case KeyEase::OUT: return along(QEasingCurve::OutQuad);
    case KeyEase::IN_OUT: return along(QEasingCurve::InOutQuad);
    case KeyEase::BACK: return along(QEasingCurve::OutBack);
    case KeyEase::BOUNCE: return along(QEasingCurve::OutBounce);
    }
    return progress;
}

// BACK overshoots, so the share may exceed 1 and the pose runs past its target; alpha alone must
// be held in range.
LayerPose between(const LayerPose& from, const LayerPose& to, double share) {
    return {.x = std::lerp(from.x, to.x, share),
            .y = std::lerp(from.y, to.y, share),
            .scaleX = std::lerp(from.scaleX, to.scaleX, share),
            .scaleY = std::lerp(from.scaleY, to.scaleY, share),
            .rotation = std::lerp(from.rotation, to.rotation, share),
            .alpha = std::clamp(std::lerp(from.alpha, to.alpha, share), 0.0, 1.0)};
}

} // namespace

LayerPose MovieLayer::poseAt(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &LayerKey::frame);
    if (next == keys.begin())
        return keys.front().pose;
    if (next == keys.end())
        return keys.back().pose;
    const LayerKey& previous = *std::prev(next);
    // Between keys at 1 and 11, frame 6 has progress 0.5; from 0 to 100, LINEAR gives 50 and IN
    // gives 25. Rising keys keep the divisor above zero.
    const double progress = static_cast<double>(frame - previous.frame) / (next->frame - previous.frame);
    return between(previous.pose, next->pose, eased(next->ease, progress));
}

int MovieTimeline::frameCount() const {
    return std::transform_reduce(scenes.begin(), scenes.end(), 0, std::plus{}, std::mem_fn(&MovieScene::frameCount));
}

} // namespace velquo
