#pragma once

#include "platform/base/Callback.h"
#include "platform/time/Clock.h"

#include <QPointF>

#include <string_view>

namespace velquo {

class Node;

enum class Ease { QuadOut, BackOut, QuintIn, Linear };

/// Where a tween takes a node; what is not given stays as it is.
struct TweenGoal {
    std::optional<double> x, y, width, height, scaleX, scaleY, rotation, alpha;
    /// Bends the way to `x` and `y` into a curve through this point.
    std::optional<QPointF> through;
};

struct TweenOptions {
    Ease ease = Ease::QuadOut;
    Seconds delay{};
    Callback<> onUpdate;
    Callback<> onComplete;
};

/// Animates properties over time, a step a frame. A tween ends with its target, and a new one takes its properties
/// from a running one, which never completes if that leaves it none.
class Tween {
public:
    /// An object given by reference, pointer or `shared_ptr`.
    template <typename T>
    struct Ref {
        Ref(T& object) : object(object) {}
        Ref(T* object) : object(*object) {}
        template <typename Derived>
        Ref(const std::shared_ptr<Derived>& object) : object(*object) {}

        T& object;
    };

    static void to(Ref<Node> node, Seconds duration, const TweenGoal& goal, TweenOptions options = {});

    /// Animates any number: `apply` gets each step. `property` is a literal that names it among those of `target`.
    static void value(Ref<const Object> target, std::string_view property, double from, double to, Seconds duration,
                      Callback<double> apply, TweenOptions options = {});

    /// Stops the target's tweens where they are, without their completions.
    static void killTweensOf(Ref<const Object> target);
    static bool isTweening(Ref<const Object> target);
};

} // namespace velquo
