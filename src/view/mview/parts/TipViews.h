#pragma once

#include "platform/time/Timer.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"

namespace velquo {

/// A bubble of wrapped text that shows for two seconds. It takes no touches.
class TipBubble : public VqSprite {
public:
    const QString& text() const { return label_->text(); }

protected:
    void createChildren() override;
    /// The bubble reaches past the label by the label's offset on each side, and below it by `bottomMargins` times
    /// that offset less one.
    void showText(const QString& text, int maxWidth, TextAlign align, int bottomMargins = 1);
    virtual void hide() { setVisible(false); }

    Timer hideTimer_{2s, 1, {this, &TipBubble::hide}};

private:
    std::shared_ptr<VqScale9Image> bubble_;
    std::shared_ptr<VqLabel> label_;
};

/// The own card's tip. Its owner puts it on top of everything, and places it once `show` has given it a size.
class VQUserTipsView : public TipBubble {
public:
    void show(const QString& msg);

private:
    void hide() override;
};

/// Confirms that a mark was recorded.
class VqUserMarkTipsView : public TipBubble {
public:
    /// Does not put off the hiding of a tip that shows.
    void show(int mark);
};

} // namespace velquo
