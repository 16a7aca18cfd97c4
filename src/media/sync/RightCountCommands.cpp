/*
 * Counts how many member-role users of the own room hold a right, stores the result in the chosen
 * settings field and announces the settings.
 */
#include "media/sync/RightCountCommands.h"

#include "session/setting/ISettingModel.h"
#include "tools/setting/GlobalSettingPopupEvent.h"

namespace velquo {

RightHolders holdersOf(UserAuthType right, const UserList& users) {
    int students = 0;
    int holders = 0;
    for (const auto& user : users) {
        if (isMemberRole(user->uservo()->role)) {
            ++students;
            holders += user->uservo()->hasAuthByType(right) ? 1 : 0;
        }
    }
    // Tested before the comparison, because a room without students has 0 of 0 and would otherwise
    // count as ALL. With 3 holders among 5 students the result is SOME.
    if (holders == 0)
        return RightHolders::NONE;
    return holders == students ? RightHolders::ALL : RightHolders::SOME;
}

void CheckRightHoldersCommand::execute() {
    GlobalSettingVO& setting = *settingModel->globalSetting();
    setting.*state_ = holdersOf(right_, userModel->getRoomUsers(ownRoomId()));
    dispatch(GlobalSettingPopupEvent{GlobalSettingPopupEvent::UPDATE, setting});
}

} // namespace velquo
