/*
 * Works out what a user may do from the role, the right bits, the current room and whether the
 * user hosts it. Nothing is cached: each check reads the record anew, so a change of role, room or
 * bits shows in the next answer.
 */
#include "session/rights/AuthController.h"

#include "app/config/ClientConfig.h"
#include "service/constants/FileConstants.h"
#include "session/user/IUser.h"

namespace velquo {
namespace {

/// The members who take part, unlike an auditor, who only listens.
bool isActiveMember(UserRoleType role) {
    return isMemberRole(role) && role != UserRoleType::AUDITOR;
}

std::vector<TopTabType> configuredTabs() {
    std::vector<TopTabType> tabs;
    tabs.reserve(ClientConfig::top.size());
    for (const int code : ClientConfig::top)
        tabs.push_back(TopTabType{code});
    return tabs;
}

} // namespace

// The two answers are independent: a trial user gets auth false even with the speak bit set, while
// opened still reports the switch as it stands.
AudioAuthVO AuthController::checkAudioAuth() const {
    return {.auth = !user_.isTrial() && audioAuth(), .opened = record().isSpeakOn};
}

VideoAuthVO AuthController::checkVideoAuth() const {
    return {.auth = !user_.isTrial() && cameraAuth(), .opened = record().isVideoOn};
}

// The configured tabs apply to the main room only; a group room has a fixed pair.
FileCabinetAuthVO AuthController::checkFileCabinetAuth() const {
    if (!teaches())
        return {};
    if (record().isInMainRoom())
        return {ClientConfig::fileCabinet, true};
    return {{FileCabinetAuthType::MEDIA_LIST, FileCabinetAuthType::FILE_LIST}, true};
}

FilePlayAuthVO AuthController::checkFilePlayAuth() const {
    return {teaches() || isActiveMember(record().role) || leadsGroup()};
}

EditUserAuthVO AuthController::checkEditUserAuth() const {
    return {teaches()};
}

// The drawing bit counts in the main room only. In a group room, a user with that bit who neither
// teaches nor hosts the room gets false.
PaintAuthVO AuthController::checkPaintAuth() const {
    return {teaches() || (record().isInMainRoom() ? paintAuth() : leadsGroup())};
}

TopTabAuthVO AuthController::checkTabs() const {
    if (record().isInMainRoom())
        return {configuredTabs(), teaches()};
    return {{TopTabType::TAB_DOCUMENT, TopTabType::TAB_BLACKBOARD}, teaches() || leadsGroup()};
}

// Goes by the role alone; neither the room nor the right bits matter.
bool AuthController::canRollCall() const {
    return isActiveMember(record().role);
}

UserVO& AuthController::record() const {
    return *user_.uservo();
}

bool AuthController::holds(UserAuthType right) const {
    return record().hasAuthByType(right);
}

void AuthController::set(UserAuthType right, bool isGranted) {
    record().auth = withBit(record().auth, right, isGranted);
}

bool AuthController::teaches() const {
    return isTeacherSide(record().role);
}

// The main room is ruled out first, so hosting it gives none of the group host's rights.
bool AuthController::leadsGroup() const {
    return !record().isInMainRoom() && record().hosts(record().roomId);
}

} // namespace velquo
