#pragma once

#include "file/FileVO.h"
#include "file/cabinet/CourseRecords.h"
#include "platform/events/Event.h"
#include "session/room/RoomVO.h"

#include <QPointF>

#include <optional>

namespace velquo {

// The events of the course cabinet and of the group rooms' file panels, which only a teacher's screens have.

/// A course material is to be added to the session or removed from it.
struct CourseFileEvent : Event {
    static constexpr EventType COURSE_ADD_FILE{"events.CourseFileEvent.CourseAddFile"};
    static constexpr EventType REMOVE_ROOM_FILE_BY_MATERIAL_ID{"events.CourseFileEvent.removeRoomFileByMaterialId"};

    CourseFileEvent(EventType type, int learningMaterialId, CourseMaterialVO material = {})
        : Event(type), learningMaterialId(learningMaterialId), courseMaterialVO(std::move(material)) {}

    int learningMaterialId;
    CourseMaterialVO courseMaterialVO;
    std::optional<QPointF> targetPoint;
};

/// Asks the course web service to add a material to the session's files. A text that is not known is null.
struct HttpCourseAdd2FileEvent : Event {
    static constexpr EventType ADD_FILE{"com.velquo.events.http.HttpCourseAdd2FileEvent.addFile"};

    using Event::Event;

    QString meetingId;
    int userId = 0;
    QString meetingName;
    QString filepath;
    QString highbitrate;
    QString lowbitrate;
    QString filetype;
    QString lrcfilepath;
    int origintype = 0;
    QString filename;
    int remoteid = 0;
};

/// A tap on an entry of the course catalogue.
struct CourseItemTapEvent : Event {
    CourseItemTapEvent(EventType type, CourseItemVO vo) : Event(type), vo(std::move(vo)) {}

    CourseItemVO vo;
    std::optional<QPointF> point;
};

/// In the cabinet.
struct CourseFileItemEvent : CourseItemTapEvent {
    static constexpr EventType CLICK_ITEM{"event.CourseFileItemEvent.Click.Item"};
    static constexpr EventType CLICK_FLY{"event.CourseFileImteEvent.Click.Fly"};

    using CourseItemTapEvent::CourseItemTapEvent;
};

/// In a group room's panel.
struct GroupCourseFileItemEvent : CourseItemTapEvent {
    static constexpr EventType CLICK_ITEM{"event.GroupCourseFileItemEvent.Click.Item"};
    static constexpr EventType CLICK_FLY{"event.GroupCourseFileItemEvent.Click.Fly"};

    using CourseItemTapEvent::CourseItemTapEvent;
};

/// The cabinet opens, closes or changes its panel.
struct FileCabinetViewEvent : Event {
    static constexpr EventType OPEN{"com.events.view.file.FileCabinetViewEvent.open"};
    static constexpr EventType CLOSE{"com.events.view.file.FileCabinetViewEvent.close"};
    static constexpr EventType SHOW_FILE_LIST_PANEL{"com.events.view.file.FileCabinetViewEvent.showFileListPanel"};
    static constexpr EventType SHOW_MEDIA_LIST_PANEL{"com.events.view.file.FileCabinetViewEvent.showMediaListPanel"};
    static constexpr EventType SHOW_COURSE_PANEL{"com.events.view.file.FileCabinetViewEvent.showCoursePanel"};
    static constexpr EventType RESIZE{"com.events.view.file.FileCabinetViewEvent.RESIZE"};
    static constexpr EventType GET_HEIGHT{"com.events.view.file.FileCabinetViewEvent.GetHeight"};

    using Event::Event;

    double fileHeight = 0;
    bool isNeedTo = false;
};

/// From a room's entry in the list of groups.
struct GroupListItemEvent : Event {
    static constexpr EventType CLOSE{"event.GroupListItemEvent.close"};
    static constexpr EventType UPDATA_FILE{"event.GroupListItemEvent.updata_File"};

    using Event::Event;

    std::shared_ptr<RoomVO> vo;
    FileList filevos;
    FileList selectFiles;
};

/// The files that a group room can be given.
struct ListFilePanelEvent : Event {
    static constexpr EventType UPDATA{"event.ListFilePanelEvent.UPDATA"};

    ListFilePanelEvent(EventType type, FileList fileVos) : Event(type), fileVos(std::move(fileVos)) {}

    FileList fileVos;
};

/// A file has been ticked or unticked for a room.
struct ListFilePanelItemEvent : Event {
    static constexpr EventType CLICK{"event.ListFilePanelItemEvent.Click"};

    using Event::Event;

    bool isSetected = false;
    std::shared_ptr<FileVO> vo;
    int roomId = 0;
};

/// From a file in the own group room's panel.
struct GroupFileItemEvent : Event {
    static constexpr EventType CLICK{"com.view.file.events.GroupFileItemEvent.Click"};
    static constexpr EventType CLOSE{"com.view.file.events.GroupFileItemEvent.Close"};
    static constexpr EventType FILE_UP_ERROR{"com.view.file.events.GroupFileItemEvent.File.up.Error"};
    static constexpr EventType FILE_ADD_ERROR{"com.view.file.events.GroupFileItemEvent.File.Add.Error"};

    using Event::Event;

    int fileId = 0;
    std::shared_ptr<FileVO> fileVo;
    bool isSeceted = false;
};

} // namespace velquo
