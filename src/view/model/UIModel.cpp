/*
 * Keeps document scales beside the shared screen state, and dispatches events for scale and
 * cabinet changes; a reset is silent.
 */
#include "view/model/UIModel.h"

#include "view/model/UIModelEvent.h"

namespace velquo {

int UIModel::getChatType(int selectIndex) const {
    // Tabs 1, 2 and 3 give types 2, 3 and 4; another index, such as 0 or 4, gives 0.
    return selectIndex >= 1 && selectIndex <= 3 ? selectIndex + 1 : 0;
}

void UIModel::setFileScale(int fileId, double scale) {
    // Stored before the event goes out, so a listener that asks `getFileScale` gets the new value.
    fileScales_[fileId] = scale;
    UIModelEvent event{UIModelEvent::FILE_SCALE_CHANGED};
    event.fileId = fileId;
    event.scale = scale;
    dispatch(event);
}

std::optional<double> UIModel::getFileScale(int fileId) const {
    const auto found = fileScales_.find(fileId);
    return found == fileScales_.end() ? std::nullopt : std::optional(found->second);
}

void UIModel::updateCabinetViewStatus(double bottomY) {
    UIModelEvent event{UIModelEvent::CABINET_VIEW_STATUS};
    event.value = bottomY;
    dispatch(event);
}

void UIModel::reset() {
    static_cast<UIState&>(*this) = {};
    fileScales_.clear();
    hidden_ = false;
}

} // namespace velquo
