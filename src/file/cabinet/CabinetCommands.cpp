/*
 * Carries out the cabinet's and group panels' file actions on the file model and through
 * dispatched events. A course material is first listed as a temporary file and then described in a
 * request to the web service, with the helpers building its address, name and bitrates. Removing
 * by material id works on the local model first and then tells the server, while a plain delete
 * stays local. Giving a file to a room or taking it away changes nothing here and only dispatches
 * an assignment.
 */
#include "file/cabinet/CabinetCommands.h"

#include "app/log/Logger.h"
#include "events/packer/PackFileEvents.h"
#include "file/cabinet/ICourseModel.h"
#include "session/meeting/IMeetingModel.h"

#include <QUrl>

namespace velquo {
namespace {

// A material can name two files, but one request describes just one of them.
enum class MaterialFile { MAIN, AFFIX };

/// The web service writes a missing address as "null".
bool isGiven(const QString& url) {
    // An empty text that is not null still counts as given; isUsable is the stricter test.
    return !url.isNull() && url != "null";
}

bool isUsable(const QString& url) {
    // Blank text fails too, so a path of spaces does not count as a file.
    return isGiven(url) && !url.trimmed().isEmpty();
}

QString encodeUri(const QString& text) {
    // The listed characters keep their meaning in an address and stay as they are; a space, for
    // example, becomes %20.
    return QUrl::toPercentEncoding(text, ";/?:@&=+$,#!*'()");
}

QString extensionOf(const QString& path) {
    // Takes the text after the last dot, or the last three characters if there is no dot:
    // "clip.MP4" gives "mp4" and "songmp3" gives "mp3".
    return (path.contains('.') ? path.section('.', -1) : path.right(3)).toLower();
}

/// The media server wants "dir/mp4:name.mp4".
QString fullPath(const CourseMaterialVO& material, const QString& path) {
    // The path of an external file is already complete and gets no prefix.
    if (material.isExternalFile != 0)
        return path;
    const QString extension = extensionOf(path);
    if (!QStringList{"mp3", "mp4", "flv"}.contains(extension))
        return material.urlPre + path;
    QString stream = material.streamUrlPre + path;
    // With the prefix "media/" and the path "a/b.mp4" the result is "media/a/mp4:b.mp4". Without a
    // slash lastIndexOf gives -1, so the insertion lands at 0, the front of the text.
    return stream.insert(stream.lastIndexOf('/') + 1, extension + ":");
}

// Fills in what the material alone determines. The caller must still add the meeting and the user
// before dispatching.
HttpCourseAdd2FileEvent describe(const CourseMaterialVO& material, MaterialFile which) {
    const bool isAffix = which == MaterialFile::AFFIX;
    const QString& path = isAffix ? material.fileAffixRelativeUrl : material.fileRelativeUrl;
    // The main file's high and low bitrates come first, then the affix's: "320α128α64α32" gives
    // 320 and 128 for the main file, 64 and 32 for the affix. If entries are missing, value()
    // returns a null text, which the request uses for unknown.
    const QStringList bitrates = material.musicBitrate.split("α").mid(isAffix ? 2 : 0);
    const QString name = encodeUri(material.learningMaterialName);

    HttpCourseAdd2FileEvent request{HttpCourseAdd2FileEvent::ADD_FILE};
    request.filepath = fullPath(material, path);
    request.filetype = extensionOf(path);
    request.highbitrate = bitrates.value(0);
    request.lowbitrate = bitrates.value(1);
    // Otherwise the field stays null instead of holding a prefix followed by "null".
    if (isGiven(material.fileLyricRelativeUrl))
        request.lrcfilepath = material.urlPre + material.fileLyricRelativeUrl;
    request.origintype = 1;
    request.remoteid = material.learningMaterialId;
    request.filename = isAffix ? encodeUri(name + "( 1 )") : name;
    return request;
}

PackFileToServerAssignFileEvent assignment(int fileId, int roomId, bool isAssigned) {
    return {PackFileToServerAssignFileEvent::ASSIGN_FILE, fileId, roomId, isAssigned};
}

} // namespace

void AddFileByCourseCommand::execute() {
    const CourseMaterialVO& material = event().courseMaterialVO;
    const auto meeting = meetingModel->meetingVO();
    const auto self = userModel->userself();
    const bool hasAffix = isUsable(material.fileAffixRelativeUrl);
    // One usable path is enough. The check comes before the temporary file is added, so a rejected
    // material leaves no entry behind.
    if (!meeting || !self || (!hasAffix && !isUsable(material.fileRelativeUrl))) {
        Logger::warn(concat("the course material ", event().learningMaterialId, " cannot be added"));
        return;
    }
    addTempFile();

    // The affix wins when both files are usable.
    HttpCourseAdd2FileEvent request = describe(material, hasAffix ? MaterialFile::AFFIX : MaterialFile::MAIN);
    request.meetingId = meeting->meetingId;
    request.meetingName = meeting->meetingName;
    request.userId = self->userId();
    dispatch(request);
}

void AddFileByCourseCommand::addTempFile() const {
    const auto file = std::make_shared<TempFileVO>();
    // The server has not been asked yet, so the material's id stands in as the file id.
    file->id = file->remoteId = event().learningMaterialId;
    file->fileName = event().courseMaterialVO.learningMaterialName;
    file->roomId = ownRoomId();
    file->fileType = FileType::TEMP_DOCUMENT;
    file->ext = event().courseMaterialVO.contentTypeName.toLower();
    fileModel->addTempFile(file);
}

// Does nothing if no file came from the material or there is no own user.
void RemoveFileByMaterialIdCommand::execute() {
    const auto file = fileModel->getFileByRemoteId(event().learningMaterialId);
    const auto self = userModel->userself();
    if (!file || !self)
        return;
    // The course model is optional; without it only the tick in the catalogue is left alone.
    if (courseModel)
        courseModel->selectCourseItem(QString::number(file->remoteId), false);
    // The removal message below still reads the file's id, so the record must outlive this call.
    fileModel->deleteFile(file->id);

    PackFileToServerRemoveFileEvent removal{PackFileToServerRemoveFileEvent::REMOVE_FILE, self->roomId(),
                                            FileConstants::DEFAULT_DOCUMENT_LIST_ID, file->id};
    removal.userId = self->userId();
    dispatch(removal);
}

// Deletes by id, so it works without a file record; the record is needed only to untick the course
// entry.
void DeleteFileCommand::execute() {
    fileModel->deleteFile(event().fileId);
    if (courseModel && event().file)
        courseModel->selectCourseItem(QString::number(event().file->remoteId), false);
}

void GroupUpdataFileCommand::execute() {
    dispatch(ListFilePanelEvent{ListFilePanelEvent::UPDATA, fileModel->getAllFiles()});
}

void ListFilePanelItemClickCommand::execute() {
    Logger::log_b(concat("分组 单个分组 中 文件 选择 ListFilePanelItemClickCommand  ", event().isSetected));
    // The log line is written even without a file, but then no assignment goes out.
    if (event().vo)
        dispatch(assignment(event().vo->id, event().roomId, event().isSetected));
}

void GroupFileItemClickCommand::execute() {
    Logger::log_b("分组 点击一个文件 GroupFileItemClickCommand");
    dispatch(assignment(event().fileId, ownRoomId(), event().isSeceted));
}

void GroupFileItemCloseBtnClick::execute() {
    Logger::log_b("分组 文件关闭一个文件 GroupFileItemCloseBtnClick");
}

void GroupCourseFileItemClickCommand::execute() {
    Logger::log_b("点击单个课件中文件GroupCourseFileItemClickCommand");
    // Only the entry is passed on; the tap's point is not copied and stays unset in the new event.
    dispatch(CourseFileItemEvent{CourseFileItemEvent::CLICK_ITEM, event().vo});
}

} // namespace velquo
