#pragma once

#include "platform/base/Numbers.h"
#include "view/model/UIConstants.h"

#include <optional>

namespace velquo {

/// The plain facts of the screen that commands share. They are stored as told, and a change is announced to nobody.
struct UIState {
    bool isOpenTrailOut = false;
    LeftListBtnStatus leftListBtnStatus{};
    LeftListSortType leftListSortType{};
    /// The name-or-nickname switch of the left list.
    bool leftNameOrNick = false;
    bool videoUserListOpened = false;
    bool userlistOpened = false;

    FileScaleStatus fileScaleStatus = FileScaleStatus::FILE_SCALE_NONE;
    /// The natural size of the shown document, and the size of the area that shows it.
    double fileWidth = NOT_A_NUMBER;
    double fileHeight = NOT_A_NUMBER;
    double fileViewWidth = NOT_A_NUMBER;
    double fileViewHeight = NOT_A_NUMBER;
    /// The id of the presentation that is shown as page images, or 0.
    int currentPPT = 0;
};

/// Screen state that belongs to no single view: `uiModel->currentPPT = id`.
class IUIModel : public UIState {
public:
    virtual ~IUIModel() = default;

    /// The chat type of a chat tab.
    [[nodiscard]] virtual int getChatType(int selectIndex) const = 0;

    /// Announces the scale, changed or not.
    virtual void setFileScale(int fileId, double scale) = 0;
    [[nodiscard]] virtual std::optional<double> getFileScale(int fileId) const = 0;
    virtual void updateCabinetViewStatus(double bottomY) = 0;

    virtual void hideOrShowChildren() = 0;
    [[nodiscard]] virtual bool hideOrShow() const = 0;

    /// Forgets everything, for the next class.
    virtual void reset() = 0;
};

} // namespace velquo
