#pragma once

#include "platform/base/Callback.h"

namespace velquo {

class Event;
class Node;

/// Tells a pop-up, of which it is a member, about taps anywhere else on the stage.
class OutsideTap : public Object {
public:
    OutsideTap(Node& popup, Callback<> tapped) : popup_(popup), tapped_(std::move(tapped)) {}

    /// The tap that is being handled, which opens the pop-up, does not count.
    void watch();
    void stopWatching();

private:
    void listen();
    void onStageTapped(const Event& tap);

    Node& popup_;
    Callback<> tapped_;
    bool watching_ = false;
};

} // namespace velquo
