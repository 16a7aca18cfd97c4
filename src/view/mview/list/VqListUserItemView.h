#pragma once

#include "service/constants/UserConstants.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"
#include "view/left/HeadIcon.h"

namespace velquo {

class RoundHead;
struct UserVO;

/// One user of the user list: a ringed head over a name, and a mark for those who are not at a computer.
class VqListUserItemView : public VqSprite, public IVqSetHeadIcon {
public:
    void update(const UserVO& user);
    /// Hides the item.
    void clear();
    /// Null uncovers the default head.
    void setHeadBitmap(std::shared_ptr<BitmapData> photo) override;

private:
    /// What the item shows of its user.
    struct Shown {
        int userId = 0;
        UserRoleType role{};
        QString nickName;
        int fromType = 0;

        bool operator==(const Shown&) const = default;
    };

    void createChildren() override;

    /// Empty while the item is hidden.
    std::optional<Shown> shown_;
    std::shared_ptr<HeadIcon> headIcon_;
    std::shared_ptr<Shape> ring_;
    std::shared_ptr<RoundHead> head_;
    std::shared_ptr<VqImage> deviceMark_;
    std::shared_ptr<VqLabel> name_;
};

} // namespace velquo
