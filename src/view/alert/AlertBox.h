#pragma once

#include "session/alert/AlertEvent.h"
#include "ui/VelquoSprite.h"

namespace velquo {

class TextField;
class VqImage;
class VqLabel;

/// The base of modal messages: an illustrated box with a title, a text and buttons, over a veil that takes all touches.
/// It is hidden until it has something to say, and `setSize` gives it the area to veil.
class AlertBox : public VelquoSprite {
public:
    void resize() override;
    void moveto(double /*x*/, double /*y*/) override {}

    QString title() const;
    QString text() const;

protected:
    struct Button {
        QString upSkin;
        QString downSkin;
        QString label;
        Rgb labelColor = 0xFFFFFF;
        /// Runs when the box has closed.
        Callback<> action{};
    };

    struct Content {
        QString groundSkin;
        QString iconSkin;
        QString title;
        QString text;
        /// A missing button leaves its place empty.
        std::vector<std::optional<Button>> buttons{};
    };

    /// The usual look of a kind of button; none for a kind that has no button.
    static std::optional<Button> buttonOf(AlertButtonKind kind);

    void init() override;
    /// Replaces whatever the box showed.
    void present(const Content& content);

private:
    void addButton(const Button& look, int place);
    void answer(Callback<> action);

    std::shared_ptr<VqImage> ground_;
    std::shared_ptr<VqImage> icon_;
    std::shared_ptr<VqLabel> title_;
    std::shared_ptr<TextField> text_;
    std::shared_ptr<Sprite> buttonRow_;
};

} // namespace velquo
