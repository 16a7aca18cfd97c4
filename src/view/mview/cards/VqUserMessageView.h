#pragma once

#include "session/meeting/MessageEvent.h"
#include "ui/VqLabel.h"
#include "ui/VqSprite.h"

#include <deque>

namespace velquo {

/// The marquee: notices cross it one at a time, and between them it shows the head count.
class VqUserMessageView : public VqSprite {
public:
    void initUI();
    /// Takes the place of any notice about the same user that still waits.
    void onMesssage(const MessageVO& message);
    void setPerpsonLabel(int num);

private:
    void startNext();
    void step();

    std::deque<MessageVO> waiting_;
    std::shared_ptr<VqLabel> line_;
    std::shared_ptr<VqLabel> headCount_;
    bool isCrossing_ = false;
    /// By the line that crosses, in pixels.
    double travelled_ = 0;
};

} // namespace velquo
