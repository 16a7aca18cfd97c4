/*
 * Joins buttons into a group by listening for their clicks. A click on an enabled button goes
 * through `setSelectItem`, which tells each item whether it is the chosen one; the selection
 * itself is kept in the buttons, and the group looks it up there.
 */
#include "kxlibrary/mui/KxRadioButton.h"

#include <algorithm>

namespace velquo {

void KxRadioButton::setSelected(bool selected) {
    if (!enabled())
        return;
    selected_ = selected;
    if (selected)
        updateMouseDown();
    else
        updateMouseUp();
}

void KxRadioGroup::addItem(const std::shared_ptr<KxRadioButton>& button) {
    items_.push_back(button);
    button->addEventListener(PointerEvent::CLICK, this, &KxRadioGroup::onClick);
}

// Taken by value, because `removeAllItem` passes an element of `items_`, and a reference to it
// would not survive the erase.
void KxRadioGroup::removeItem(std::shared_ptr<KxRadioButton> button) {
    if (std::erase(items_, button) > 0)
        button->removeEventListener(PointerEvent::CLICK, this, &KxRadioGroup::onClick);
}

void KxRadioGroup::removeAllItem() {
    while (!items_.empty())
        removeItem(items_.back());
}

void KxRadioGroup::destroyAllItem() {
    while (!items_.empty()) {
        // This copy keeps the button alive after it has left the list, until it is destroyed.
        const auto button = items_.back();
        removeItem(button);
        button->destroy();
    }
}

void KxRadioGroup::setSelectItem(const std::shared_ptr<KxRadioButton>& button) {
    // Null, or a button outside the group, deselects every enabled item.
    for (const auto& item : items_)
        item->setSelected(item == button);
}

std::shared_ptr<KxRadioButton> KxRadioGroup::getSelectItem() const {
    const auto found = std::ranges::find_if(items_, &KxRadioButton::selected);
    return found == items_.end() ? nullptr : *found;
}

int KxRadioGroup::getSelectItemIndex() const {
    const auto found = std::ranges::find_if(items_, &KxRadioButton::selected);
    return found == items_.end() ? 0 : static_cast<int>(found - items_.begin());
}

void KxRadioGroup::destroy() {
    // Only lets go of the buttons, without destroying them.
    removeAllItem();
    KxObject::destroy();
}

void KxRadioGroup::onClick(Event& event) {
    // Clicks on a disabled button still arrive. Without this check it would refuse the selection
    // while the others lost theirs.
    if (auto* button = event.currentTargetAs<KxRadioButton>(); button->enabled())
        setSelectItem(shared(button));
}

} // namespace velquo
