#pragma once

#include "platform/display/Sprite.h"

namespace velquo {

class TextField;

/// A ring of dots that turns about the node's origin, over a caption. It turns from its creation on.
class WaitingRing : public Sprite {
public:
    static constexpr int RING_R = 15;
    static constexpr int DOT_R = 3;
    static constexpr int DOT_NUM = 8;
    /// Degrees a frame.
    static constexpr int SPEED = 16;

    explicit WaitingRing(Rgb ringColor = 0x888888) : ringColor_(ringColor) {}

    Rgb ringColor() const { return ringColor_; }
    /// Takes markup.
    void setSubText(const QString& htmlText = "<font color='#888888'>加载中，请稍候</font>");
    void setTextFiledY(double y);

    void start();
    void stop();
    void show();
    void hide();
    void destroy();

protected:
    void constructed() override;

private:
    void drawDots();
    void turn() { dots_->setRotation(dots_->rotation() + SPEED); }

    Rgb ringColor_;
    std::shared_ptr<Shape> dots_;
    std::shared_ptr<TextField> caption_;
};

/// Veils an area while something loads, with a waiting ring in its middle.
class WaitngView : public Sprite {
public:
    /// Does nothing for an empty area.
    void setWH(int width, int height);
    /// Takes markup.
    void setText(const QString& text) { ring_->setSubText(text); }
    /// Also takes it out of its parent.
    void destroy();

protected:
    void constructed() override { ring_ = addChild(make<WaitingRing>()); }

private:
    std::shared_ptr<WaitingRing> ring_;
};

} // namespace velquo
