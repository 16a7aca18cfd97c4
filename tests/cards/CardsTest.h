/*
 * Shared fixture for the card tests. A test launches the main screen, then raises user lists and
 * photos as events, as if they had come from the server, and looks at which nodes show. The
 * builders make the users that go into sendList.
 */
#pragma once

#include "app/VqViewManager.h"
#include "session/profile/PhotoEvents.h"
#include "session/user/UserModelEvents.h"
#include "support/ClientTest.h"
#include "support/ShownTexts.h"
#include "ui/VqButton.h"
#include "view/mview/VqUserCanvas.h"

namespace velquo::test {

using UserVOs = std::vector<std::shared_ptr<UserVO>>;

/// The main screen without a connection: the test raises the events that reach the cards.
class CardsTest : public ClientTest {
protected:
    static constexpr Rgb PHOTO_COLOUR = 0x123456;

    /// The left column shows once the main room's list has come.
    void launchIntoMainRoom(const Launch& options = {}) {
        launch(options);
        sendList(1, {});
    }

    // The view manager holds the canvas weakly, so this is valid only while the main screen
    // exists.
    static VqUserCanvas& canvas() { return *VqViewManager::userView.lock(); }

    // Room 1 is the main room, the same one that launchIntoMainRoom fills.
    static std::shared_ptr<UserVO> user(int id, const QString& name, UserRoleType role = UserRoleType::MEMBER,
                                        int roomId = 1) {
        return std::make_shared<UserVO>(UserVO{.userId = id, .role = role, .nickName = name, .roomId = roomId});
    }

    /// Users 100, 101 and so on, named "u100", "u101".
    static UserVOs users(int count) {
        UserVOs list;
        for (int id = 100; id < 100 + count; ++id)
            list.push_back(user(id, "u" + QString::number(id)));
        return list;
    }

    // The head count is sent as given and not derived from the list, so a test can announce more
    // users than it lists.
    void sendList(int roomId, UserVOs list, int headCount = 0) const {
        UserListEvent event{UserListEvent::UPDATE_LIST};
        event.roomId = roomId;
        event.userlist = std::move(list);
        event.allNum = headCount;
        raise(event);
    }

    void sendPhoto(int userId) const {
        QImage photo(300, 200, QImage::Format_RGB32);
        // The colour has no alpha of its own, and Format_RGB32 expects that byte to be 0xFF.
        photo.fill(0xFF000000 | PHOTO_COLOUR);
        raise(HeadIconEvent{HeadIconEvent::UPDATE_PHOTO, userId, photo});
    }

    template <typename T>
    static std::vector<std::shared_ptr<T>> shownIn(const Node& root) {
        // Finds hidden nodes too, so those are dropped afterwards.
        auto found = findAllIn<T>(root);
        std::erase_if(found, [](const auto& node) { return !isShown(*node); });
        return found;
    }
};

} // namespace velquo::test
