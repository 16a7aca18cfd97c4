#pragma once

#include "service/constants/UserConstants.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"

namespace velquo {

/// A name on a plate in the colour of its role. It takes no touches.
class VqUserNameView : public VqSprite {
public:
    /// An empty name hides the plate.
    void setName(UserRoleType role, const QString& uName);
    void setRole(UserRoleType role);
    const QString& shownName() const { return label_->text(); }

private:
    void createChildren() override;

    std::shared_ptr<VqScale9Image> plate_;
    std::shared_ptr<VqLabel> label_;
};

} // namespace velquo
