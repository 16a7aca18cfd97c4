#pragma once

#include "ui/VqLabel.h"
#include "ui/VqSprite.h"
#include "view/left/HeadIcon.h"

namespace velquo {

class RoundHead;
struct UserVO;

/// A round head over a name, both in the colour of the user's role.
class VqUserHeadIconView : public VqSprite, public IVqSetHeadIcon {
public:
    /// Its role gives the colour, so set it first.
    std::shared_ptr<UserVO> userVo;

    /// The head is round, so the width decides.
    void setIconWH(int width, int height);
    /// Only the first call sets the font size.
    void setName(const QString& uname, int size);
    /// Null uncovers the default head.
    void setHeadBitmap(std::shared_ptr<BitmapData> photo) override;

private:
    Rgb roleColor() const;

    std::shared_ptr<RoundHead> head_;
    std::shared_ptr<VqLabel> name_;
    std::shared_ptr<BitmapData> photo_;
};

} // namespace velquo
