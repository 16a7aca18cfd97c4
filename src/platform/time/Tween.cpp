/*
 * Turns each tween into an `Animation` with one `Track` for each property, held in `animations`
 * while it runs. `start` first takes the named properties from the target's running tweens, then
 * adds the new one. From there frames write the values in between, and the alarm writes the final
 * ones and reports completion. Stopping goes through `Animation::stop`, which cancels the alarm
 * and drops the animation from the list.
 */
#include "platform/time/Tween.h"

#include "platform/display/Node.h"
#include "platform/time/Frames.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace velquo {
namespace {

// Maps linear progress to eased progress: a quarter of the way, `QuadOut` gives 0.4375. `BackOut`
// passes 1 before it settles, so values can overshoot their goal for a while.
double eased(Ease ease, double progress) {
    switch (ease) {
    case Ease::QuadOut: return QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress);
    case Ease::BackOut: return QEasingCurve(QEasingCurve::OutBack).valueForProgress(progress);
    case Ease::QuintIn: return QEasingCurve(QEasingCurve::InQuint).valueForProgress(progress);
    case Ease::Linear: break;
    }
    return progress;
}

/// The way of one property.
struct Track {
    std::string_view property;
    std::function<double()> read;
    Callback<double> write;
    double to;
    std::optional<double> through;
    /// Read at the first step, so that a delayed tween starts from where the property is by then.
    std::optional<double> from;

    double valueAt(double t) {
        if (!from)
            from = read();
        if (!through)
            return std::lerp(*from, to, t);
        // Control point of a quadratic curve that meets `through` at t = 0.5. From 0 to 100
        // through 80 it is 160 - 50 = 110; halfway, the inner steps give 55 and 105, and their
        // middle is 80.
        const double control = 2 * *through - std::midpoint(*from, to);
        return std::lerp(std::lerp(*from, control, t), std::lerp(control, to, t), t);
    }
};

/// One running tween. Frames take its steps, and an alarm ends it at its exact time.
class Animation : public Object {
public:
    Animation(const Object& target, std::vector<Track> tracks, Seconds duration, TweenOptions options)
        : target_(target),
          tracks_(std::move(tracks)),
          options_(std::move(options)),
          start_(Clock::sinceStart() + toClockDuration(options_.delay)),
          duration_(toClockDuration(duration)) {
        // Set even for a duration of zero, so completion comes from the alarm and not from inside
        // the constructor.
        end_.setAt(start_ + duration_);
        addFrameListener({this, &Animation::onFrame});
    }

    bool isRunning() const { return end_.isSet() && target_.alive(); }
    bool animates(const Object& target) const { return isRunning() && target_ == Lifeline(target); }

    void stop();

    // Drops the tracks that a newer tween takes over; the others go on. A tween that had no tracks
    // from the start loses none here, so it still runs to its completion.
    void giveUp(const std::vector<Track>& taken) {
        const auto isTaken = [&](const Track& track) {
            return std::ranges::find(taken, track.property, &Track::property) != taken.end();
        };
        if (std::erase_if(tracks_, isTaken) > 0 && tracks_.empty())
            stop();
    }

private:
    // Writes nothing during the delay, when `passed` is not yet positive, nor once the duration is
    // over, which is left to `finish`. A tween whose target has gone is stopped here.
    void onFrame() {
        const Clock::Duration passed = Clock::sinceStart() - start_;
        if (!isRunning())
            stop();
        else if (passed > 0s && passed < duration_)
            step(eased(options_.ease, Seconds(passed) / duration_));
    }

    void finish() {
        // `stop` removes the animation from the list, which may hold the last other reference to
        // it; the target is held because a setter or callback may release it.
        const auto self = shared(this);
        const auto target = target_.hold();
        // Stopped before the last values are written, so that a tween started by a setter or by
        // `onComplete` does not find this one still running.
        stop();
        if (target) {
            // Passes 1 without easing, so that each property lands exactly on its goal.
            step(1);
            options_.onComplete();
        }
    }

    void step(double t) {
        const auto target = target_.hold();
        // A setter may start or stop tweens, so all values are settled before the first is written.
        std::vector<std::pair<Callback<double>, double>> values;
        values.reserve(tracks_.size());
        for (Track& track : tracks_)
            values.emplace_back(track.write, track.valueAt(t));
        for (const auto& [write, value] : values)
            write(value);
        options_.onUpdate();
    }

    Lifeline target_;
    std::vector<Track> tracks_;
    TweenOptions options_;
    Clock::Duration start_;
    Clock::Duration duration_;
    Alarm end_{[this] { finish(); }};
};

std::vector<std::shared_ptr<Animation>> animations;

void Animation::stop() {
    // Keeps the object alive while `erase` drops the list's reference and compares against it.
    const auto self = shared(this);
    end_.cancel();
    std::erase(animations, self);
}

// Returns a list of its own, because callers stop animations while going through it, and that
// erases from `animations`.
std::vector<std::shared_ptr<Animation>> animationsOf(const Object& target) {
    std::vector<std::shared_ptr<Animation>> found;
    std::ranges::copy_if(animations, std::back_inserter(found),
                         [&](const auto& animation) { return animation->animates(target); });
    return found;
}

void start(const Object& target, std::vector<Track> tracks, Seconds duration, TweenOptions options) {
    // Comes before the new animation joins the list, or it would give up its own tracks.
    for (const auto& running : animationsOf(target))
        running->giveUp(tracks);
    animations.push_back(make<Animation>(target, std::move(tracks), duration, std::move(options)));
}

} // namespace

void Tween::to(Ref<Node> node, Seconds duration, const TweenGoal& goal, TweenOptions options) {
    std::vector<Track> tracks;
    const auto add = [&tracks, target = &node.object](std::string_view property, std::optional<double> to, auto getter,
                                                      auto setter, std::optional<double> through = {}) {
        // The getter is bound to a plain pointer; it is called only within `step`, which runs
        // while the target is held.
        if (to)
            tracks.push_back({property, std::bind_front(getter, target), {target, setter}, *to, through});
    };
    add("x", goal.x, &Node::x, &Node::setX, goal.through ? std::optional(goal.through->x()) : std::nullopt);
    add("y", goal.y, &Node::y, &Node::setY, goal.through ? std::optional(goal.through->y()) : std::nullopt);
    add("width", goal.width, &Node::width, &Node::setWidth);
    add("height", goal.height, &Node::height, &Node::setHeight);
    add("scaleX", goal.scaleX, &Node::scaleX, &Node::setScaleX);
    add("scaleY", goal.scaleY, &Node::scaleY, &Node::setScaleY);
    add("rotation", goal.rotation, &Node::rotation, &Node::setRotation);
    add("alpha", goal.alpha, &Node::alpha, &Node::setAlpha);
    start(node.object, std::move(tracks), duration, std::move(options));
}

void Tween::value(Ref<const Object> target, std::string_view property, double from, double to, Seconds duration,
                  Callback<double> apply, TweenOptions options) {
    // With `from` given, the track never calls `read`, which stays empty here.
    start(target.object, {{.property = property, .write = std::move(apply), .to = to, .from = from}}, duration,
          std::move(options));
}

void Tween::killTweensOf(Ref<const Object> target) {
    for (const auto& running : animationsOf(target.object))
        running->stop();
}

bool Tween::isTweening(Ref<const Object> target) {
    return !animationsOf(target.object).empty();
}

} // namespace velquo
