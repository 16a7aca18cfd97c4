#pragma once

#include "platform/display/Damage.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Filters.h"
#include "platform/events/EventDispatcher.h"

#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class QPainter;
class QPainterPath;

namespace velquo {

class Container;
class Stage;
class TextInputClient;
class BitmapCache;

enum class MaskMode {
    SHAPE, ///< The mask's fills and boxes let the node through, whatever their colour.
    ALPHA, ///< The node shows as far as the mask is opaque.
};

/// Anything in the display tree. Parents own their children; events travel from the stage down and bubble back up.
///
/// A new kind of leaf overrides `contentBounds` and `paintContent`, and calls `invalidate` when they change.
class Node : public EventDispatcher {
public:
    Node();
    ~Node() override;

    const QString& name() const { return name_; }
    void setName(QString name);

    // The tree

    Container* parent() const { return parent_; }
    /// Null unless the node hangs from a stage; still set while it hears `REMOVED_FROM_STAGE`.
    Stage* stage() const;
    /// From bottom to top. Copy it before a loop that adds or removes children.
    virtual std::span<const std::shared_ptr<Node>> children() const { return {}; }
    /// Whether `node` is this node or lies anywhere below it.
    bool contains(const Node* node) const;
    bool contains(const std::shared_ptr<const Node>& node) const { return contains(node.get()); }
    void removeFromParent();

    // Place and size, in the parent's coordinates

    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    QPointF position() const { return position_; }
    virtual void setX(double x);
    virtual void setY(double y);
    void setPosition(double x, double y);
    void setPosition(QPointF position) { setPosition(position.x(), position.y()); }

    virtual double scaleX() const { return scaleX_; }
    virtual double scaleY() const { return scaleY_; }
    virtual void setScaleX(double scale);
    virtual void setScaleY(double scale);
    void setScale(double scale);

    /// Degrees clockwise, brought into -180..180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    /// The size of `bounds()`. Setting it scales the node, unless it is empty.
    virtual double width() const { return bounds().width(); }
    virtual double height() const { return bounds().height(); }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The box round the content and all children, hidden and masked ones too, in the node's own coordinates.
    virtual QRectF localBounds() const;
    /// The same box in the parent's coordinates.
    QRectF bounds() const { return transform().mapRect(localBounds()); }
    QRectF boundsIn(const Node& space) const { return transformTo(space).mapRect(localBounds()); }

    QTransform transform() const;
    QTransform globalTransform() const;
    QTransform transformTo(const Node& space) const;
    QPointF localToGlobal(QPointF point) const { return globalTransform().map(point); }
    QPointF globalToLocal(QPointF point) const { return globalTransform().inverted().map(point); }

    // Appearance

    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters);

    /// A mask is neither painted nor hit. One without a parent stands in the coordinates of this node's parent.
    const std::shared_ptr<Node>& mask() const { return mask_; }
    void setMask(std::shared_ptr<Node> mask, MaskMode mode = MaskMode::SHAPE);

    /// The part of the node that shows, with its top left corner at the node's position; it is also the node's bounds.
    const std::optional<QRectF>& clipWindow() const { return clipWindow_; }
    void setClipWindow(std::optional<QRectF> window);

    /// Keeps the painted node as pixels. It pays for costly content that seldom moves: a child added on top, and
    /// changes to the topmost child, then cost nothing for all that lies beneath.
    bool cacheAsBitmap() const { return cache_ != nullptr; }
    void setCacheAsBitmap(bool cached);

    /// Tells the stage that the node's own content has changed: all of it, or an area in its own coordinates.
    void invalidate();
    void invalidate(const QRectF& area);

    // Input

    /// When off, touches go to what lies beneath or, failing that, to the parent. Children are not affected.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

    /// Where the finger is, or last was, in the node's own coordinates.
    QPointF pointerPosition() const;
    /// Whether the node or a visible child covers a point of the stage.
    bool hitTestPoint(QPointF stagePoint) const;

    /// Lets the node follow the finger until `stopDrag`, keeping its position within `limits`. One node at a time.
    void startDrag(std::optional<QRectF> limits = {});
    void stopDrag();

    /// What takes the keys while the node has the focus. A press gives the focus only to a node that has one.
    virtual TextInputClient* textInputClient() { return nullptr; }

protected:
    /// The box round the node's own content, without its children.
    virtual QRectF contentBounds() const { return {}; }
    /// Paints within `contentBounds`. Transform, opacity and clip are set; leave them as they were.
    virtual void paintContent(QPainter& /*painter*/) const {}
    /// A costly content may be painted in steps, each on top of those before it, which together paint what
    /// `paintContent` does at full opacity; a kept picture takes in such a node a few steps a turn.
    virtual std::size_t contentSteps() const { return 1; }
    virtual void paintContentSteps(QPainter& painter, std::size_t first, std::size_t /*last*/) const {
        if (first == 0)
            paintContent(painter);
    }
    /// Whether every pixel that the content paints within `contentBounds` is opaque.
    virtual bool isOpaque() const { return false; }
    virtual bool hitsContent(QPointF point) const { return contentBounds().contains(point); }
    /// The figures that the content lets through as a mask: by default its box.
    virtual std::vector<QPainterPath> contentOutlines() const;
    /// Whether the node can be the target of a touch. Pictures and shapes cannot; containers and text fields can.
    virtual bool isInteractive() const { return false; }

    EventDispatcher* eventParent() const override;

private:
    friend class BitmapCache;
    friend class Container;
    friend class HitTest;
    friend class Renderer;
    friend class Stage;

    template <typename T>
    void change(T& property, T value);
    void markChanged();
    void markPath();
    virtual void rootChanged() {}

    bool isShown() const { return visible_ && !maskedNode_; }
    /// All that the node may paint or be hit in, in the parent's coordinates.
    const QRectF& extent() const;
    QRectF measureExtent() const;
    void markLowerChildren();
    QRectF visiblePartInParent(QRectF localArea) const;
    QTransform maskToParent() const;
    /// Adds what has changed since the last call, in the parent's coordinates.
    void collectDamage(Damage& damage);
    void collectChildDamage(Damage& damage);

    // Walks over thousands of siblings read only these first members.
    bool visible_ = true;
    bool pending_ = true; ///< The node or something below it has changed.
    bool changed_ = true; ///< The node has changed as a whole.
    mutable bool extentKnown_ = false;
    mutable QRectF extent_;
    Node* maskedNode_ = nullptr;
    QString name_;

    // While only the topmost child changes, as when a finger draws, those beneath it are not walked at all.
    bool lowerChildrenPending_ = false;
    mutable std::optional<QRectF> lowerChildrenExtent_;

    Container* parent_ = nullptr;
    bool onStage_ = false; ///< What the node was last told.
    bool leaving_ = false;
    bool mouseEnabled_ = true;
    bool contentChanged_ = false;
    MaskMode maskMode_ = MaskMode::SHAPE;
    QPointF position_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    std::optional<QRectF> clipWindow_;
    std::vector<Filter> filters_;
    std::shared_ptr<Node> mask_;
    std::unique_ptr<BitmapCache> cache_;

    std::optional<QRectF> shownExtent_; ///< The extent when damage was last collected under this parent.
    QRectF shownContent_;
    Damage damage_; ///< In the node's own coordinates.
};

} // namespace velquo
