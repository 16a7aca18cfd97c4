/*
 * Renders records as compact JSON text for log lines. A set of `json` overloads turns values,
 * codes, lists and records into Qt JSON values, nesting where one record holds another, and `text`
 * prints the result. Outgoing commands take a second path: `PackCmdInVO::toJson` writes the shared
 * fields and the `toJson` of a particular command adds its own through `extend`. The `quote`
 * functions convert only the leading items of a long list, so that logging a huge drawing stays
 * cheap.
 */
#include "service/parse/JsonParser.h"

#include "app/log/Quote.h"
#include "service/parse/records/ChatRecords.h"
#include "service/parse/records/FileRecords.h"
#include "service/parse/records/MeetingRecords.h"
#include "service/parse/records/PaintRecords.h"
#include "service/parse/records/RoomRecords.h"
#include "service/parse/records/SystemRecords.h"
#include "service/parse/records/UserRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <span>

namespace velquo {

namespace {

// Takes whatever Qt converts implicitly, such as numbers, strings and booleans. Having it as an
// overload lets the list template and the field lists call `json` on a plain value just as on a
// record.
QJsonValue json(const std::convertible_to<QJsonValue> auto& value) {
    return value;
}

// A scoped enumeration has no implicit conversion to a JSON value, so it needs this overload. The
// log shows the number and not the name: `COUNTDOWN_PAUSE` becomes 2. A number that has no name is
// therefore still logged as it is.
QJsonValue json(WireCode auto code) {
    return codeOf(code);
}

QJsonObject json(QPointF point) {
    return {{"x", point.x()}, {"y", point.y()}};
}

// Writes just enough to recognise the file. The pointer is read without a check, so it must not be
// null.
QJsonObject json(const std::shared_ptr<FileVO>& file) {
    return {{"id", file->id}, {"fileName", file->fileName}};
}

// Declared ahead of the list template because that template calls `json` on its items. A later
// overload in this unnamed namespace would not be found: argument-dependent lookup searches the
// namespace of the item's type, but not an unnamed namespace inside it. An overload for another
// item type has to be declared above the template too.
QJsonObject json(const PaintVO& paint);

// Keeps the order of the items; an empty span gives an empty array, not null.
template <typename T>
QJsonArray json(std::span<const T> items) {
    QJsonArray array;
    for (const T& item : items)
        array.append(json(item));
    return array;
}

// Template deduction does not look through the conversion from a vector to a span, so vectors need
// an overload of their own that makes the span.
template <typename T>
QJsonArray json(const std::vector<T>& items) {
    return json(std::span<const T>{items});
}

// `role` and `auth` appear as numbers. `auth` is a word of bits, so a user with `CAMERA` and
// `DRAWING` alone is logged with 1 + 512 = 513.
QJsonObject json(const UserVO& user) {
    return {{"userId", json(user.userId)},
            {"role", json(user.role)},
            {"userName", json(user.userName)},
            {"nickName", json(user.nickName)},
            {"roomId", json(user.roomId)},
            {"lastRoomId", json(user.lastRoomId)},
            {"auth", json(user.auth)},
            {"isSpeakOn", json(user.isSpeakOn)},
            {"isVideoOn", json(user.isVideoOn)},
            {"fromType", json(user.fromType)},
            {"currentMarkNum", json(user.currentMarkNum)},
            {"mainTeacher", json(user.mainTeacher)}};
}

// A member reaches the log only when it is named in this list. Before adding one, check it against
// the rule in the header that the session's token is never written.
QJsonObject json(const MeetingVO& meeting) {
    return {{"meetingId", json(meeting.meetingId)},
            {"meetingName", json(meeting.meetingName)},
            {"maxSeats", json(meeting.maxSeats)},
            {"maxMembers", json(meeting.maxMembers)},
            {"confMRoomId", json(meeting.confMRoomId)},
            {"confServerIp", json(meeting.confServerIp)},
            {"confServerPort", json(meeting.confServerPort)},
            {"meetingCreateTime", json(meeting.meetingCreateTime)},
            {"meetingStartTime", json(meeting.meetingStartTime)},
            {"meetingEndTime", json(meeting.meetingEndTime)},
            {"mode", json(meeting.mode)},
            {"orgId", json(meeting.orgId)},
            {"courseId", json(meeting.courseId)},
            {"topicId", json(meeting.topicId)},
            {"auth", json(meeting.auth)},
            {"remote_url", json(meeting.remote_url)},
            {"remote_port", json(meeting.remote_port)},
            {"audioFMS_url", json(meeting.audioFMS_url)},
            {"videoFMS_url", json(meeting.videoFMS_url)},
            {"screenShareFMS_url", json(meeting.screenShareFMS_url)},
            {"tq_url", json(meeting.tq_url)},
            {"tq_lineName", json(meeting.tq_lineName)},
            {"chatUrl", json(meeting.chatUrl)},
            {"msg_review", json(meeting.msg_review)},
            {"msg_sessionClose", json(meeting.msg_sessionClose)},
            {"msg_sessionMaxClients", json(meeting.msg_sessionMaxClients)},
            {"error_sessionIsEnd", json(meeting.error_sessionIsEnd)},
            {"error_trailOut", json(meeting.error_trailOut)},
            {"recording_url", json(meeting.recording_url)},
            {"topTitle", json(meeting.topTitle)},
            {"meetingDate", json(meeting.meetingDate)},
            {"language", json(meeting.language)},
            {"clientConfigUrl", json(meeting.clientConfigUrl)}};
}

QJsonObject json(const LoginReply& reply) {
    return {{"user", json(reply.user)},
            {"mode", json(reply.mode)},
            {"allowedSessionAuthority", json(reply.allowedSessionAuthority)},
            {"currentClassMode", json(reply.currentClassMode)},
            {"setting", json(reply.setting)},
            {"currentSessionMode", json(reply.currentSessionMode)}};
}

QJsonObject json(const PackChatCmdOut_1& line) {
    return {{"userId", json(line.userId)},           {"toUserId", json(line.toUserId)},
            {"timeStamp", json(line.timeStamp)},     {"content", json(line.content)},
            {"contentType", json(line.contentType)}, {"nickName", json(line.nickName)}};
}

// The file's key is `id` here, whereas the outgoing `PackFileCmdIn_3` writes it as `fileId`.
// Following one file through the log takes a search for both.
QJsonObject json(const PackFileCmdOt_3& state) {
    return {{"id", json(state.id)},
            {"status", json(state.status)},
            {"totalPageNum", json(state.totalPageNum)},
            {"totalFrames", json(state.totalFrames)},
            {"currentPage", json(state.currentPage)},
            {"currentFrame", json(state.currentFrame)},
            {"currentPosition", json(state.currentPosition)},
            {"openUserId", json(state.openUserId)},
            {"slideStr", json(state.slideStr)}};
}

QJsonObject json(const PackFileCmdOt_4& state) {
    return {{"id", json(state.id)},
            {"status", json(state.status)},
            {"seekTime", json(state.seekTime)},
            {"sequence", json(state.sequence)},
            {"openUserId", json(state.openUserId)}};
}

QJsonObject json(const AddedFiles& added) {
    return {{"listId", json(added.listId)}, {"files", json(added.files)}};
}

QJsonObject json(const RemovedFile& removed) {
    return {{"listId", json(removed.listId)}, {"fileId", json(removed.fileId)}};
}

QJsonObject json(const NavTabChange& change) {
    return {{"focusNavigationTab", json(change.focusNavigationTab)}, {"sendUserID", json(change.sendUserID)}};
}

// These key names carry the estimate in `quote`. The keys have 42 letters; with 14 quotation
// marks, 7 colons, 6 commas and 2 braces that makes 71 characters before any value. Dropping or
// shortening a key means working out the 70 there again.
QJsonObject json(const PaintVO& paint) {
    return {{"paintId", json(paint.paintId)},
            {"paintObjectType", json(paint.paintObjectType)},
            {"cmdType", json(paint.cmdType)},
            {"x", json(paint.x)},
            {"y", json(paint.y)},
            {"width", json(paint.width)},
            {"height", json(paint.height)}};
}

// The paints come as a separate argument so that the caller can pass a part of them;
// `command.paints` is not read here, and the result does not say that some are missing.
QJsonObject json(const CommandVo& command, std::span<const PaintVO> paints) {
    return {{"roomId", json(command.roomId)},       {"fileId", json(command.fileId)},
            {"pageIndex", json(command.pageIndex)}, {"operation", json(command.operation)},
            {"frame", json(command.frame)},         {"paints", json(paints)}};
}

// The setting supplies its own JSON, so a change to `encode2Json` also changes the log.
QJsonObject json(const AudioSettingVO& setting) {
    return setting.encode2Json();
}

QJsonObject json(const VoteQuestion& question) {
    return {{"voteType", json(question.voteType)},
            {"size", json(question.size)},
            {"second", json(question.second)},
            {"description", json(question.description)}};
}

QJsonObject json(const RollCallDraw& draw) {
    return {{"animationType", json(draw.animationType)},
            {"needReset", json(draw.needReset)},
            {"userIds", json(draw.userIds)}};
}

// Takes the object by value and returns it with the fields added. `insert` replaces the value of a
// key that already exists, so a field named like one of the base record's would silently hide it.
// None of the keys passed below does that.
QJsonObject extend(QJsonObject object, std::initializer_list<std::pair<QString, QJsonValue>> fields) {
    for (const auto& [key, value] : fields)
        object.insert(key, value);
    return object;
}

// `toJson` returns UTF-8, hence `fromUtf8`. The compact form has no line breaks, and those inside
// strings are escaped, so the text stays on one line. A Qt object keeps its keys sorted, so the
// fields appear in alphabetical order and not in the order in which they are listed above.
QString text(const auto& objectOrArray) {
    return QString::fromUtf8(QJsonDocument(objectOrArray).toJson(QJsonDocument::Compact));
}

} // namespace

// The record writes itself here, through `toJson`, in place of a `json` overload.
QString JsonParser::toString(const PackCmdInVO& record) {
    return text(record.toJson());
}

QString JsonParser::toString(const UserVO& user) {
    return text(json(user));
}

QString JsonParser::toString(const MeetingVO& meeting) {
    return text(json(meeting));
}

QString JsonParser::toString(const LoginReply& reply) {
    return text(json(reply));
}

QString JsonParser::toString(const PackChatCmdOut_1& line) {
    return text(json(line));
}

QString JsonParser::toString(const PackFileCmdOt_3& state) {
    return text(json(state));
}

QString JsonParser::toString(const PackFileCmdOt_4& state) {
    return text(json(state));
}

QString JsonParser::toString(const AddedFiles& added) {
    return text(json(added));
}

QString JsonParser::toString(const RemovedFile& removed) {
    return text(json(removed));
}

QString JsonParser::toString(const NavTabChange& change) {
    return text(json(change));
}

// Cuts the list before any JSON is built, so the cost depends on the length of a quote and not on
// the size of the drawing.
QString JsonParser::quote(const CommandVo& command) {
    // The text of an object holds its seven keys, over 70 characters, so these many fill the quote whatever their
    // values.
    constexpr std::size_t ENOUGH = Quote::LENGTH / 70 + 1;
    // The extra 1 makes up for the division rounding down. If `LENGTH` were 700, 11 paints would
    // be written, at least 781 characters. The minimum keeps `first` within the list and the
    // subtraction below from wrapping around; with few paints all are written and the count left
    // out is 0.
    const std::size_t written = std::min(command.paints.size(), ENOUGH);
    Quote quote{text(json(command, std::span<const PaintVO>{command.paints}.first(written)))};
    quote.leaveOut(qsizetype(command.paints.size() - written), QLatin1StringView{"objects"});
    return quote.text();
}

QString JsonParser::quote(const std::vector<int>& ids) {
    // An id and its comma take two characters at least.
    constexpr std::size_t ENOUGH = Quote::LENGTH / 2 + 1;
    // If `LENGTH` were 200, 101 ids would be written. Even with one digit each they take 101
    // digits, 100 commas and 2 brackets, 203 characters, so the quote is full. An empty list gives
    // `[]` with 0 left out.
    const std::size_t written = std::min(ids.size(), ENOUGH);
    Quote quote{text(json(std::span<const int>{ids}.first(written)))};
    quote.leaveOut(qsizetype(ids.size() - written), QLatin1StringView{"ids"});
    return quote.text();
}

// The fields that all commands share. `forwardUserList` is logged whatever the forward type,
// though `ParseUtils::encode` sends it only for `FORWARD_SPECIFIC_USERS`. The send time is absent
// because `encode` takes it from the clock. `SCPacker::pack` fills in `sessionKey` while there is
// a meeting, so a record logged before packing may show another value.
QJsonObject PackCmdInVO::toJson() const {
    return {{"appModule", json(appModule)},
            {"commandType", json(commandType)},
            {"forwardType", json(forwardType)},
            {"forwardUserList", json(forwardUserList)},
            {"userId", json(userId)},
            {"roomId", json(roomId)},
            {"magic", json(magic)},
            {"protocolType", json(protocolType)},
            {"sessionKey", json(sessionKey)}};
}

// The base's `toJson` is called by its qualified name, here and in the commands below; a plain
// `toJson()` would call this same function again without end.
QJsonObject PackMeetingCmd_1::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"userVo", json(userVo)}, {"meetingVo", json(meetingVo)}});
}

QJsonObject PackChatCmdIn_1::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"toUserId", json(toUserId)},
                                          {"timeStamp", json(timeStamp)},
                                          {"content", json(content)},
                                          {"contentType", json(contentType)},
                                          {"nickName", json(nickName)}});
}

// The user who joins has a key apart from the base record's `userId`, so both ids stay visible
// when they differ.
QJsonObject PackUserCmd_1::toJson() const {
    return extend(
        PackCmdInVO::toJson(),
        {{"joinUserId", json(joinUserId)}, {"joinRoomId", json(joinRoomId)}, {"lastRoomId", json(lastRoomId)}});
}

QJsonObject PackUserCmd_2::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"leaveUserId", json(leaveUserId)}, {"leaveRoomId", json(leaveRoomId)}});
}

QJsonObject PackUserCmd_5::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"start", json(start)}, {"end", json(end)}});
}

// `PackUserCmd_8` writes the same keys, so in the log the two can be told apart only by values
// such as `commandType`.
QJsonObject PackUserCmd_6::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"targetUserId", json(targetUserId)}, {"isOn", json(isOn)}});
}

QJsonObject PackUserCmd_7::toJson() const {
    return extend(PackCmdInVO::toJson(),
                  {{"targetUserId", json(targetUserId)}, {"isOn", json(isOn)}, {"auth", json(auth)}});
}

QJsonObject PackUserCmd_8::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"targetUserId", json(targetUserId)}, {"isOn", json(isOn)}});
}

QJsonObject PackUserCmd_15::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"handsUpUserId", json(handsUpUserId)}, {"isHandsup", json(isHandsup)}});
}

// `targetRoomId` is the command's own field and may differ from the base record's `roomId`; the
// log shows both.
QJsonObject PackUserCmd_16::toJson() const {
    return extend(
        PackCmdInVO::toJson(),
        {{"targetRoomId", json(targetRoomId)}, {"focusUserId", json(focusUserId)}, {"isFocus", json(isFocus)}});
}

QJsonObject PackRoomCmd_3::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"targetRoomId", json(targetRoomId)}});
}

// Has the same keys as `PackUserCmd_5`; `appModule` and `commandType` have to be read with them to
// know which request was logged.
QJsonObject PackRoomCmd_4::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"start", json(start)}, {"end", json(end)}});
}

QJsonObject PackRoomCmd_5::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"hostId", json(hostId)}, {"targetRoomId", json(targetRoomId)}});
}

// `members` and `groups` are written in full, without the limit that `quote` sets, so the line
// grows with them.
QJsonObject PackRoomCmd_12::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"mode", json(mode)}, {"members", json(members)}, {"groups", json(groups)}});
}

QJsonObject PackRoomCmd_15::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"targetRoomId", json(targetRoomId)}});
}

QJsonObject PackFileCmdIn_1::toJson() const {
    return extend(PackCmdInVO::toJson(),
                  {{"fileId", json(fileId)}, {"targetRoomId", json(targetRoomId)}, {"isAssgin", json(isAssgin)}});
}

QJsonObject PackFileCmdIn_2::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"listId", json(listId)}, {"list", json(list)}});
}

// Unlike the state in `PackFileCmdOt_3`, this has no `openUserId`; the only user it names outside
// the forward list is the base record's `userId`.
QJsonObject PackFileCmdIn_3::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"fileId", json(fileId)},
                                          {"status", json(status)},
                                          {"totalPageNum", json(totalPageNum)},
                                          {"totalFrames", json(totalFrames)},
                                          {"currentPage", json(currentPage)},
                                          {"currentFrame", json(currentFrame)},
                                          {"currentPosition", json(currentPosition)},
                                          {"slideStr", json(slideStr)}});
}

QJsonObject PackFileCmdIn_4::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"fileId", json(fileId)},
                                          {"status", json(status)},
                                          {"seekTime", json(seekTime)},
                                          {"sequence", json(sequence)}});
}

QJsonObject PackFileCmdIn_5::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"listId", json(listId)}, {"fileId", json(fileId)}});
}

QJsonObject PackFileCmdIn_8::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"key", json(key)}});
}

QJsonObject PackSystemCmd_1::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"setting", json(setting)}});
}

QJsonObject PackSystemCmd_3::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"visibleRange", json(visibleRange)},
                                          {"second", json(second)},
                                          {"status", json(status)},
                                          {"maxSecond", json(maxSecond)}});
}

QJsonObject PackSystemCmd_4::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"question", json(question)}});
}

QJsonObject PackSystemCmd_5::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"result", json(result)}});
}

// The draw stays an object under one key, so its fields do not mix with those of the base record.
QJsonObject PackSystemCmd_7::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"draw", json(draw)}});
}

QJsonObject PackSystemCmd_9::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"tab", json(tab)}});
}

QJsonObject PackSystemCmd_10::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"liveName", json(liveName)}, {"isOn", json(isOn)}});
}

QJsonObject PackSystemCmd_11::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"screenShareName", json(screenShareName)},
                                          {"isOn", json(isOn)},
                                          {"screenWidth", json(screenWidth)},
                                          {"screenHeight", json(screenHeight)}});
}

QJsonObject PackSystemCmd_12::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"status", json(status)}, {"position", json(position)}});
}

QJsonObject PackSystemCmd_13::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"targetUserId", json(targetUserId)}});
}

// `vo` is nested under its own key, as in `PackSystemCmd_15`. The two commands have the same keys,
// so `commandType` is needed to read such a line.
QJsonObject PackSystemCmd_14::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"targetUserId", json(targetUserId)}, {"vo", json(vo)}});
}

QJsonObject PackSystemCmd_15::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"targetUserId", json(targetUserId)}, {"vo", json(vo)}});
}

// The keys repeat the member names letter for letter, so a search of the log has to use
// `vedioType` as it is spelled here.
QJsonObject PackSystemCmd_16::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"allMember", json(allMember)},
                                          {"audioType", json(audioType)},
                                          {"vedioType", json(vedioType)},
                                          {"paintType", json(paintType)}});
}

// A field added to this or another command is missing from the log until it is also listed in its
// `toJson`; nothing checks that the two agree.
QJsonObject PackSystemCmd_22::toJson() const {
    return extend(PackCmdInVO::toJson(), {{"currentSessionMode", json(currentSessionMode)}});
}

} // namespace velquo
