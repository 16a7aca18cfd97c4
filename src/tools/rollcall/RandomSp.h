#pragma once

#include "kxlibrary/core/KxSprite.h"

namespace velquo {

class HeadIcon;
class MovieClip;
class VqUserHeadIconView;
struct UserVO;

/// The roll call's show: a wheel spins round the head of the student drawn, which then flies to the left column.
/// It empties itself when that is over.
class RandomSp : public KxSprite {
public:
    /// Readies the wheel's pictures before the first roll call comes, which would otherwise unpack them in its frame.
    static void unpackSkinsAhead();

    void start(std::shared_ptr<UserVO> user);
    [[nodiscard]] const std::shared_ptr<UserVO>& vo() const { return user_; }

    void destroy() override;

protected:
    void constructed() override;

private:
    void startRoll();
    void showHead();
    void onRollFrame();
    void fly();
    void release();

    std::shared_ptr<UserVO> user_;
    std::shared_ptr<HeadIcon> photoBinder_;
    std::shared_ptr<MovieClip> roll_;
    std::shared_ptr<VqUserHeadIconView> head_;
};

} // namespace velquo
