#pragma once

#include "file/FileCommand.h"
#include "file/cabinet/CabinetEvents.h"
#include "file/events/FileEvents.h"

namespace velquo {

class ICourseModel;
class IMeetingModel;

/// Lists a course material as a temporary file and asks the web service to add it to the session.
class AddFileByCourseCommand : public FileCommand<CourseFileEvent> {
public:
    void execute() override;

protected:
    Inject<IMeetingModel> meetingModel{this};

private:
    void addTempFile() const;
};

/// Removes the file that came from a course material, here and on the server.
class RemoveFileByMaterialIdCommand : public FileCommand<CourseFileEvent> {
public:
    void execute() override;

protected:
    Inject<ICourseModel> courseModel{this};
};

/// Removes a file on this client only.
class DeleteFileCommand : public FileCommand<FileEvent> {
public:
    void execute() override;

protected:
    Inject<ICourseModel> courseModel{this};
};

/// Offers a group room all files of the session.
class GroupUpdataFileCommand : public FileCommand<> {
public:
    void execute() override;
};

/// Gives a file to a room or takes it away.
class ListFilePanelItemClickCommand : public Command<ListFilePanelItemEvent> {
public:
    void execute() override;
};

/// Gives a file to the own room or takes it away.
class GroupFileItemClickCommand : public FileCommand<GroupFileItemEvent> {
public:
    void execute() override;
};

/// Only logs the tap.
class GroupFileItemCloseBtnClick : public Command<> {
public:
    void execute() override;
};

/// Treats a tap on a group room's course entry like one in the cabinet.
class GroupCourseFileItemClickCommand : public Command<GroupCourseFileItemEvent> {
public:
    void execute() override;
};

} // namespace velquo
