#pragma once

#include "ui/VqSprite.h"

namespace velquo {

/// Another page of a `VqDragGroup` has come into view.
struct VqDragEvent : Event {
    static constexpr EventType DRAG_EVENT{"dragevent"};

    VqDragEvent() : Event(DRAG_EVENT) {}
};

/// A page of a `VqDragGroup`. It clips its content and takes touches everywhere: above what `createChildren` built,
/// and beneath what is added later.
class VqDragTarget : public VqSprite {
public:
    VqDragTarget(int id, int width, int height) : id_(id), pageSize_(width, height) {}

    int id() const { return id_; }

    virtual void updateUI() {}
    /// A debugging aid: tints the page.
    void showTest();

protected:
    void constructed() override;

private:
    int id_;
    QSize pageSize_;
    std::shared_ptr<Shape> hitArea_;
};

/// A row of equal pages behind a window. The row follows the finger, and on release slides to the neighbouring page
/// or back; it always comes to rest on a page.
class VqDragGroup : public Sprite {
public:
    using Page = std::shared_ptr<VqDragTarget>;

    /// `range` is the size of a page, and `position` the place of all pages across the direction of paging. A release
    /// turns the page when the row has moved by more than 1 - `rangePer` of one.
    VqDragGroup(const QRectF& hitAreaRect, int visibleNumsRanges, const QRectF& range, int position = 0,
                double rangePer = 0.5, Qt::Orientation orientation = Qt::Horizontal);

    const std::vector<Page>& source() const { return pages_; }
    /// Throws when the page's id is taken.
    void addItem(const Page& target);
    /// Also ends swiping. The selection stays, for a refill.
    void removeAll();
    void destroy();

    /// Allows swiping, if there are pages, and brings the selection into their range. Call it after adding them.
    void startDrag();
    void stopDrag();

    /// The setters jump to the page and raise a `VqDragEvent`; they throw when there is no such page.
    int selectIndex() const { return selectedIndex_; }
    void setSelectIndex(int index);
    int selectIndexID() const { return selectedId_; }
    void setSelectIndexID(int id);

    /// The page that fills most of the window, also while the row moves.
    int nearestIndex() const;
    /// The number of places at which the row can rest.
    int length() const { return static_cast<int>(pages_.size()) - visiblePages_ + 1; }
    void playPrevious() { slideTo(selectedIndex_ - 1); }
    void playNext() { slideTo(selectedIndex_ + 1); }
    bool playing() const { return playing_; }

    /// The span within which the finger can move the row.
    int dragScope = 20000;

protected:
    void constructed() override;

private:
    double along(QPointF point) const { return orientation_ == Qt::Horizontal ? point.x() : point.y(); }
    QPointF pointAt(double along, double across) const;
    double pageStep() const { return along({pageSize_.width(), pageSize_.height()}); }
    /// How far the row has moved towards its end, in pages.
    double progress() const { return -along(strip_->position()) / pageStep(); }
    int clamped(int index) const { return std::clamp(index, 0, std::max(0, length() - 1)); }
    int indexAfterSwipe(double distance) const;

    void onPress();
    void onRelease();
    void stopSlide();
    void slideTo(int index);
    void restOn(int index);

    QRectF hitArea_;
    int visiblePages_;
    QSizeF pageSize_;
    int position_;
    double rangePer_;
    Qt::Orientation orientation_;

    std::shared_ptr<Sprite> strip_;
    std::vector<Page> pages_;
    int selectedIndex_ = 0;
    int selectedId_ = 0;
    bool playing_ = false;
    std::optional<QPointF> pressPoint_;
};

} // namespace velquo
