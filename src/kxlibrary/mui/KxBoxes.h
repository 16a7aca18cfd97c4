#pragma once

#include "kxlibrary/mui/KxUISprite.h"

namespace velquo {

/// Where a box begins to line up. A horizontal box knows RIGHT and a vertical one DOWN; all else is the usual way.
enum class BoxAlign { LEFT, RIGHT, DOWN };

/// Lines its children up from left to right by their logical sizes. It never changes its own size.
///
/// A child taken out of a box on the stage is destroyed, unless `setDontDestroy` came first.
class KxHBox : public KxUISprite {
public:
    using Element = std::shared_ptr<KxUISprite>;

    /// Both give the element the box's own position first, so it keeps that across the line.
    void addElement(const Element& element) { addElementAt(element, numChildren()); }
    void addElementAt(const Element& element, int index);
    /// Leaves the elements' positions across the line alone.
    void addElements(const std::vector<Element>& elements);
    /// Just after, or just before, the child `compare`.
    void insertAbove(const Element& element, const Element& compare);
    void insertBelow(const Element& element, const Element& compare);

    void removeElement(const Element& element);
    void removeAllChild(const Element& except = nullptr);

    double space() const { return space_; }
    void setSpace(double space);
    BoxAlign align() const { return align_; }
    void setAlign(BoxAlign align);
    /// The room above the first child of a vertical box; it counts from the next layout on.
    double headSpace() const { return headSpace_; }
    void setHeadSpace(double space) { headSpace_ = space; }

    virtual void update();

protected:
    std::vector<Element> elements() const;

private:
    double space_ = 0;
    double headSpace_ = 0;
    BoxAlign align_ = BoxAlign::LEFT;
};

/// Lines its children up from top to bottom.
class KxVBox : public KxHBox {
public:
    void update() override;
};

} // namespace velquo
