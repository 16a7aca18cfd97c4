#include "view/left/group/LeftGroupTeacherView.h"

#include "platform/movie/MovieClip.h"
#include "view/left/CardFeed.h"

namespace velquo {

void LeftGroupTeacherView::createChildren() {
    VqUserTeacherView::createChildren();
    feed_ = addChild(make<CardFeed>(shared(this)));
    setData(nullptr);
}

void LeftGroupTeacherView::setData(std::shared_ptr<UserVO> teacher) {
    feed_->setData(teacher);
    // The column hides an empty card, whose animation would keep the frames ticking for nobody.
    if (!teacher)
        waiting_->stop();
}

} // namespace velquo
