#pragma once

#include <QLineF>

#include <optional>
#include <span>

namespace velquo {

class Pointer;

/// Reads the fingers on a touch screen: one is the pointer, two are a pinch or a swipe.
class TouchReader {
public:
    explicit TouchReader(Pointer& pointer) : pointer_(pointer) {}

    /// Takes all the fingers that are down now.
    void update(std::span<const QPointF> fingers);
    void cancel();

private:
    /// The line between two fingers.
    struct Gesture {
        QLineF start;
        QLineF last;
        bool zooming = false;
    };

    void follow(QLineF fingers);
    void finishGesture();

    Pointer& pointer_;
    std::optional<Gesture> gesture_;
};

} // namespace velquo
