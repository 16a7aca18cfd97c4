#pragma once

#include "platform/display/Container.h"

namespace velquo {

struct PointerEvent;

/// Shows a text beside the finger for as long as a node is held down. It works while it lives.
class TipsMouse : public Object {
public:
    /// The tip appears in `parent`, `width` wide or, for 0, as wide as its text needs. An empty text makes no tip.
    TipsMouse(QString text, Node& target, const std::shared_ptr<Container>& parent, int width);
    ~TipsMouse() override { hide(); }

private:
    void show(PointerEvent& press);
    void hide();

    QString text_;
    std::weak_ptr<Container> parent_;
    int width_;
    std::shared_ptr<Node> tip_;
};

} // namespace velquo
