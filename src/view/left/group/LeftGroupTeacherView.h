#pragma once

#include "view/mview/cards/VqUserTeacherView.h"

namespace velquo {

class CardFeed;

/// The teacher's card in a group room. It feeds itself; nothing there shows its camera buttons or hears them.
class LeftGroupTeacherView : public VqUserTeacherView {
public:
    /// Null empties the card.
    void setData(std::shared_ptr<UserVO> teacher);

private:
    void createChildren() override;

    std::shared_ptr<CardFeed> feed_;
};

} // namespace velquo
