#pragma once

#include "service/constants/FileConstants.h"
#include "service/constants/SessionConstants.h"

#include <QString>

namespace velquo {

/// The main classroom or a group room, and what it is looking at. A focus of 0 is none.
struct RoomVO {
    int roomId = 0;
    QString roomName = "";
    RoomType roomType = RoomType::MEMBER_ROOM;
    /// The teacher of the main room, or the leader of a group.
    int hosterId = 0;
    QString classRoomDescription;

    int focusDocumentId = 0;
    int focusMediaId = 0;
    int focusDraftId = 0;
    int focusUserId = 0;
    TopTabType focusNavigationTab = TopTabType::TAB_DOCUMENT;

    /// Whether the focus is a document other than the whiteboard.
    [[nodiscard]] bool looksAtDocument() const {
        return focusDocumentId != 0 && focusDocumentId != FilePaintConstant::BLACKBOARD_FILE_ID;
    }

    bool operator==(const RoomVO&) const = default;
};

} // namespace velquo
