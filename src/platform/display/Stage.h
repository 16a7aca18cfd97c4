#pragma once

#include "platform/display/Color.h"
#include "platform/display/Container.h"
#include "platform/display/Pointer.h"

#include <QImage>
#include <QRegion>

namespace velquo {

class TurnBudget;

/// The root of the display tree: unscaled, with its origin at the top left. Create it with `make`.
///
/// It paints what has changed into its own image in the next turn of the event loop. A `Window` shows that image and
/// feeds in the input; without one the stage works off screen.
class Stage final : public Container {
public:
    explicit Stage(QSize size, Rgb background = 0xFFFFFF);

    QSize size() const { return image_.size(); }
    int stageWidth() const { return image_.width(); }
    int stageHeight() const { return image_.height(); }

    // Painting

    /// Asks for one `NodeEvent::RENDER` before the next painting.
    void requestRender();
    /// Paints what has changed now, and gives the pixels that it painted.
    QRegion render();
    /// The picture as of the last `render`.
    const QImage& image() const { return image_; }
    /// Paints what has changed below a shown node into its bitmap cache now, as the next `render` would, and leaves
    /// the rest to that `render`. Work that adds to a cached node a part at a time then pays for each part's pixels
    /// alone, and the stage is painted once. Does nothing for a node inside another cache.
    ///
    /// With a budget, new children are taken in a step at a time while it lasts, however costly one is; the rest is
    /// left for the next call, and shows once it is taken in. Whether the cache holds all there is to hold.
    bool renderCache(Node& node, const TurnBudget* budget = nullptr);

    // Input

    Pointer& pointer() { return pointer_; }
    const Pointer& pointer() const { return pointer_; }
    /// The target of a touch at that point; the stage itself when nothing else takes it.
    std::shared_ptr<Node> nodeAt(QPointF point);

    std::shared_ptr<Node> focus() const { return focus_.lock(); }
    /// Null takes the focus away. Giving it to an editable node also brings up the on-screen keyboard.
    void setFocus(const std::shared_ptr<Node>& node);

    /// Raises the event, then lets the focused node act on a key that went down.
    void sendKey(KeyEvent event);
    /// What the input method has finished, and what it is still composing. Keys are its own while it composes.
    void sendComposition(const QString& committed, const QString& composing = {}, int caret = 0);

    // For the window

    Callback<const QRegion&> onPainted;
    Callback<> onFocusChanged;

private:
    friend class Container;

    void rootChanged() override;
    void nodeLeft(const Node& node);

    QImage image_;
    Rgb background_;
    Damage collected_; ///< Taken from cached nodes before the next `render`.
    Pointer pointer_{*this};
    std::weak_ptr<Node> focus_;
    bool composing_ = false;
    bool renderPosted_ = false;
    bool renderRequested_ = false;
};

} // namespace velquo
