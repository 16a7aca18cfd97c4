/*
 * Carries a roll call from the teacher's draw to the show on each client. QuickRandomCommand
 * settles the number and asks for a draw, SendSytemStartRandomCommand picks the users and
 * dispatches the result twice, once for the server and once locally. The receiving command stores
 * the ids in the model and, on the pad, dispatches them to be shown. The model is the shared state
 * between these steps.
 */
#include "tools/rollcall/RollCallCommands.h"

#include "app/log/Logger.h"
#include "service/parse/JsonParser.h"
#include "tools/rollcall/IRollCallModel.h"

#include <algorithm>

namespace velquo {

namespace {

constexpr int QUICK_ANIMATION = 1;

void log(const auto&... parts) {
    Logger::log_fc("点名", concat(parts...));
}

} // namespace

void ReSystemRandomSelect::execute() {
    const auto& draw = std::get<RollCallDraw>(event().value);
    log("所有人收到随机结果: ReSystemRandomSelectCommand startlen=", rollCallModel->selectUserIds().size());
    // The reset has to come before the selection, or it would wipe out the ids just received.
    // Without it the new ids extend the old ones.
    if (draw.needReset)
        rollCallModel->reset();
    rollCallModel->select(draw.userIds);

    // A roll call may hold as many ids as fit in a message, so the model is looked up once.
    const IUserModel& knownUsers = *userModel;
    UserVOList users;
    users.reserve(draw.userIds.size());
    for (const int id : draw.userIds)
        if (const auto user = knownUsers.getUser(id))
            users.push_back(user->uservo());
    update2UI(draw, users);
}

void ReSystemRandomSelect4Pad::update2UI(const RollCallDraw& draw, const UserVOList& users) {
    log("所有人收到随机结果: ReSystemRandomSelectCommand end 随机到的用户", JsonParser::quote(draw.userIds),
        "len=", users.size());
    RollCallEvent play{RollCallEvent::PLAY};
    play.selectUserIds = draw.userIds;
    play.users = users;
    play.animationType = draw.animationType;
    play.needReset = draw.needReset;
    dispatch(play);
}

void QuickRandomCommand::execute() {
    const auto self = userModel->userself();
    if (!self)
        return;
    const auto mayBeDrawn = [](const auto& user) { return user->canRandom == UserConstants::CAN_RANDOM; };
    const auto candidates =
        static_cast<int>(std::ranges::count_if(userModel->getCanRollCallUsers(self->roomId()), mayBeDrawn));
    // A stored number of 0 counts as 1. With 5 wanted and 3 candidates the count is 3, and with no
    // candidates it is 0, which the sending command turns away.
    const int wanted = rollCallModel->randomNum() == 0 ? 1 : rollCallModel->randomNum();
    const int count = candidates == 0 ? 0 : std::min(wanted, candidates);

    log("[QuickRandomCommand] 开始随机: 快速随机 QuickRandomCommand end =", count);
    // Stored before the dispatch, because the event carries only the animation and the draw reads
    // its number from the model. The lowered number also stays for the next roll call.
    rollCallModel->setRandomNum(count);
    dispatch(RollCallPopupEvent{RollCallPopupEvent::PLAY_RANDOM_NUM, QUICK_ANIMATION});
}

void SendSytemStartRandomCommand::execute() {
    const auto self = userModel->userself();
    const int count = rollCallModel->randomNum();
    log("开始随机: SendSytemStartRandomCommand start ", count);
    if (!self || count <= 0)
        return;
    // Must come before the record is filled, which takes its ids from the model's selection.
    pick(self->roomId(), count);

    PackSystemCmd_7 record;
    record.draw = {.animationType = event().animationType,
                   .needReset = rollCallModel->needReset(),
                   .userIds = rollCallModel->selectUserIds()};
    dispatch(PackSystemToServerEvent{PackSystemToServerEvent::RANDOM_SELECT, record});
    // The server leaves the sender out.
    dispatch(PackSystemEvent{PackSystemEvent::RANDOM_SELECT, record.draw});
}

void SendSytemStartRandomCommand::pick(int roomId, int count) {
    std::vector<int> speakers;
    std::vector<int> listeners;
    for (const auto& user : userModel->getCanRollCallUsers(roomId))
        (user->isSpeakOn ? speakers : listeners).push_back(user->userId);

    // This replaces the old selection, so its size below counts this draw alone. For a count of 3
    // with 2 listeners and 4 speakers, both listeners are taken and 1 speaker is drawn. With
    // enough listeners nothing is missing and no speaker is added.
    rollCallModel->startRandom(listeners, count);
    const int missing = count - static_cast<int>(rollCallModel->selectUserIds().size());
    rollCallModel->select(missing >= std::ssize(speakers) ? speakers : drawAtRandom(speakers, missing));
}

void SeSystemRandomSelectCommand::execute() {
    auto& record = std::get<PackSystemCmd_7>(event().vo);
    send(record);
    log("开始随机: SendSytemStartRandomCommand :", JsonParser::toString(record));
}

} // namespace velquo
