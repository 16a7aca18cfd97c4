/*
 * Changes the child list or a setting and then lays the whole line out again through the virtual
 * `update`, so a vertical box reuses all of this with its own axis. Layout follows child order and
 * sets only the coordinate along the line.
 */
#include "kxlibrary/mui/KxBoxes.h"

#include <ranges>

namespace velquo {

void KxHBox::addElementAt(const Element& element, int index) {
    element->setPosition(position());
    addChildAt(element, index);
    update();
}

void KxHBox::addElements(const std::vector<Element>& elements) {
    // Added without a layout each, so the line is laid out once at the end.
    for (const Element& element : elements)
        addChild(element);
    update();
}

void KxHBox::insertAbove(const Element& element, const Element& compare) {
    // An element that moves up from before `compare` shifts it down by one. In A B C, putting A
    // above B uses index 1 and gives B A C; a newcomer would use index 2.
    const bool comesFromBefore = element->parent() == this && getChildIndex(element) < getChildIndex(compare);
    addElementAt(element, getChildIndex(compare) + (comesFromBefore ? 0 : 1));
}

void KxHBox::insertBelow(const Element& element, const Element& compare) {
    const bool comesFromBefore = element->parent() == this && getChildIndex(element) < getChildIndex(compare);
    // The same shift: in A B C, putting A below C uses 2 - 1 = 1 and gives B A C.
    addElementAt(element, getChildIndex(compare) - (comesFromBefore ? 1 : 0));
}

void KxHBox::removeElement(const Element& element) {
    if (!element || element->parent() != this)
        return;
    removeChild(element);
    update();
}

void KxHBox::removeAllChild(const Element& except) {
    // A list of its own, so removing children does not disturb the loop. Children that are not
    // `KxUISprite` are not in it and stay.
    const auto all = elements();
    for (const Element& element : all | std::views::reverse) {
        if (element != except)
            removeChild(element);
    }
    update();
}

void KxHBox::setSpace(double space) {
    space_ = space;
    update();
}

void KxHBox::setAlign(BoxAlign align) {
    align_ = align;
    update();
}

std::vector<KxHBox::Element> KxHBox::elements() const {
    std::vector<Element> result;
    for (const auto& child : children()) {
        if (auto element = std::dynamic_pointer_cast<KxUISprite>(child))
            result.push_back(std::move(element));
    }
    return result;
}

void KxHBox::update() {
    const auto row = elements();
    double x = 0;
    if (align_ == BoxAlign::RIGHT) {
        // The extra space cancels the one counted after the last element. Width 100, space 10 and
        // elements of 20 and 30 start at 110 - 30 - 40 = 40, and the last ends at 100.
        x = uiWidth() + space_;
        for (const Element& element : row)
            x -= element->uiWidth() + space_;
    }
    for (const Element& element : row) {
        element->setX(x);
        x += element->uiWidth() + space_;
    }
}

void KxVBox::update() {
    const auto column = elements();
    double y = headSpace();
    // `back()` needs an element, hence the check for an empty column. The head space plays no part
    // when lining up from below.
    if (align() == BoxAlign::DOWN && !column.empty()) {
        // The last element stands on the lower edge with what it draws, not with its logical height.
        y = uiHeight() - column.back()->height();
        for (const Element& element : std::span(column).first(column.size() - 1))
            y -= element->uiHeight() + space();
    }
    for (const Element& element : column) {
        element->setY(y);
        y += element->uiHeight() + space();
    }
}

} // namespace velquo
