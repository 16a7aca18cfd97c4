#pragma once

#include "kxlibrary/core/KxObject.h"
#include "kxlibrary/mui/KxButton.h"

namespace velquo {

/// A button whose picture follows `selected`, not the finger. A tap does not toggle it: its owner or its group does.
class KxRadioButton : public KxButton {
public:
    bool selected() const { return selected_; }
    /// Ignored while the button is disabled. Enabling shows the up picture, so select after enabling.
    void setSelected(bool selected);

protected:
    bool followsPointer() const override { return false; }

private:
    bool selected_ = false;
};

/// Keeps at most one of its radio buttons selected.
class KxRadioGroup : public KxObject {
public:
    void addItem(const std::shared_ptr<KxRadioButton>& button);
    void removeItem(std::shared_ptr<KxRadioButton> button);
    void removeAllItem();
    void destroyAllItem();

    void setSelectItem(const std::shared_ptr<KxRadioButton>& button);
    /// Null when none is selected.
    std::shared_ptr<KxRadioButton> getSelectItem() const;
    /// 0 also when none is selected.
    int getSelectItemIndex() const;

    void destroy() override;

private:
    void onClick(Event& event);

    std::vector<std::shared_ptr<KxRadioButton>> items_;
};

} // namespace velquo
