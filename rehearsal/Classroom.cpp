/*
 * Plays the server's part of a class: it keeps the users, rooms, files and settings, answers
 * requests and announces changes through `server_`. A client logs in, which files it under
 * `expected`, and then joins, which puts it into `users`. Rooms, files, rights and switches are
 * kept here as well as announced, so that the replies to a later entrant show the current state.
 * The room of a user is held both in the `Attendee` and in each of its connections, and
 * `putInRoom` keeps the two in step.
 */
#include "rehearsal/Classroom.h"

#include <algorithm>

namespace velquo::rehearsal {
namespace {

constexpr int MAIN_ROOM = 1;
// Not a room: `inRoom` takes it to mean every user, whatever room they are in.
constexpr int WHOLE_SESSION = 9999;
constexpr int FIRST_GUEST_ID = 80'001;

constexpr MessageId LOGIN{1, 1}, CLOSED{1, 2}, DROPPED{1, 3};
constexpr MessageId INITIAL_DATA{2, 3}, ROOM_LIST{2, 4}, REGROUPED{2, 10}, ROOM_DELETED{2, 15}, ROOM_ADDED{2, 21};
constexpr MessageId FILES_ADDED{4, 2}, DOCUMENT_STATE{4, 3}, MEDIA_STATE{4, 4}, FILE_REMOVED{4, 5},
    MEDIA_PROGRESS{4, 7};
constexpr MessageId JOIN{6, 1}, LEAVE{6, 2}, JOINED{6, 4}, USER_LIST{6, 5}, SET_SPEAKING{6, 6}, RIGHT{6, 7},
    SET_CAMERA{6, 8}, SPEAKING{6, 9}, CAMERA{6, 10}, HAND{6, 15}, FOCUS_USER{6, 16};
constexpr MessageId SETTING{7, 1}, TAB{7, 9}, SESSION_MODE{7, 22}, NOTICE{8, 1};

/// A count followed by what `write` gives for each value of the map that `isWanted`.
template <typename Value>
Payload countedList(const std::map<int, Value>& values, const auto& isWanted, const auto& write) {
    // The count precedes the items but is known only after them, so they are gathered apart.
    // `write` may be a function, a lambda or a pointer to a member function, as `std::invoke`
    // takes them all.
    Payload items;
    int count = 0;
    for (const auto& [id, value] : values) {
        if (isWanted(value)) {
            items.add(std::invoke(write, value));
            ++count;
        }
    }
    return Payload{}.i32(count).add(items);
}

constexpr auto everything = [](const auto&) { return true; };

auto inRoom(int roomId) {
    return [roomId](const Attendee& user) { return roomId == WHOLE_SESSION || user.roomId == roomId; };
}

// A draft counts as held by every room, whatever its `roomIds` say.
auto heldBy(int roomId) {
    return [roomId](const SharedFile& file) { return file.type == FileType::DRAFT || file.roomIds.contains(roomId); };
}

Payload recordWithRooms(const SharedFile& file) {
    QString rooms;
    // Each id is followed by a bar, the last one too: rooms 1 and 3 give "1|3|".
    for (const int roomId : file.roomIds)
        rooms += QString::number(roomId) + u'|';
    return file.record().utf(rooms);
}

// Appends document, draft and media to `out` itself and returns it for further calls.
// `initialData` sends the media before the draft, and so cannot use this.
Payload& addFocus(Payload& out, const Room& room) {
    const int draftId = 0;
    return out.i32(room.documentId).i32(draftId).i32(room.mediaId);
}

} // namespace

Classroom::Classroom(StandInServer& server) : server_(server) {
    rooms[MAIN_ROOM] = {.id = MAIN_ROOM, .name = "大教室"};
    // The whiteboard is there from the start, so the first client to enter already finds it among
    // the files.
    const SharedFile whiteboard = SharedFile::whiteboard();
    files[whiteboard.id] = whiteboard;
    answerEntry();
    followChanges();
}

void Classroom::answerEntry() {
    server_.on(LOGIN, [this](Client& client, const Message& login) { logIn(client, login); });
    server_.on(JOIN, [this](Client& client, const Message&) {
        // Someone who is already present keeps their current state. Anyone else must have logged
        // in before, or `at` throws.
        const auto present = users.find(client.userId);
        Attendee user = present != users.end() ? present->second : expected.at(client.userId);
        putInRoom(user, client.roomId);
        join(user);
    });
    server_.on(INITIAL_DATA, [this](Client& client, const Message& request) {
        client.send(Message::reply(INITIAL_DATA, initialData(request.reader().i32())));
    });
    server_.on(USER_LIST, [this](Client& client, const Message& request) {
        client.send(Message::reply(USER_LIST, Payload{}.i32(request.roomId).add(userList(request.roomId))));
    });
    server_.on(ROOM_LIST, [this](Client& client, const Message&) {
        client.send(Message::reply(ROOM_LIST, roomList()));
        // The room list is taken for the last step of an entry, so the callback comes after it has
        // been sent.
        if (onEntered)
            onEntered();
    });
    server_.onDisconnect = [this](const Client& client) { onDisconnect(client); };
}

void Classroom::followChanges() {
    server_.on(SET_SPEAKING,
               [this](Client&, const Message& request) { publishSwitch(request, &Attendee::isSpeaking, SPEAKING); });
    server_.on(SET_CAMERA,
               [this](Client&, const Message& request) { publishSwitch(request, &Attendee::isOnCamera, CAMERA); });
    server_.on(RIGHT, [this](Client&, const Message& change) {
        // User, flag and right come in the order in which `setRight` writes them.
        PayloadReader in = change.reader();
        int& rights = users.at(in.i32()).rights;
        const bool isGranted = in.flag();
        rights = withBit(rights, UserAuthType{in.i32()}, isGranted);
        server_.forward(change);
    });
    // The answer adds the positions of those who are furthest ahead and behind: here, the sender's.
    server_.on(MEDIA_PROGRESS, [](Client& sender, const Message& report) {
        // The position is the four bytes that follow the first five. The answer is the whole
        // report with these four appended twice, so it is eight bytes longer.
        const QByteArray position = report.payload.mid(5, 4);
        sender.send(Message::command(MEDIA_PROGRESS, Payload{report.payload}.add(position).add(position), report.userId,
                                     report.roomId));
    });
    server_.on(TAB, [this](Client&, const Message& change) {
        rooms.at(change.roomId).tab = TopTabType{change.reader().i8()};
        server_.forward(change);
    });
}

// Prepares the user and replies with their room and the state of the session. They are not in
// `users` until they join, so others do not see them yet. The fields must be read in this order.
void Classroom::logIn(Client& client, const Message& login) {
    PayloadReader in = login.reader();
    const int givenId = in.i32();
    const auto role = UserRoleType{in.i8()};
    // A guest without an id gets one from the number of connections: a count of 1 gives 80002.
    // Anyone else keeps the id they came with.
    client.userId =
        givenId == 0 && role == UserRoleType::EMBED_GUEST ? FIRST_GUEST_ID + server_.connectionCount() : givenId;

    // An entry that is already expected, such as that of someone who returns, is kept and not
    // replaced.
    Attendee& user = expected.try_emplace(client.userId, Attendee{.id = client.userId}).first->second;
    // A second connection of someone present takes over their current rights and switches.
    if (const auto present = users.find(user.id); present != users.end())
        user = present->second;
    user.role = role;
    user.userName = in.utf();
    user.nickName = in.utf();
    user.clientKind = in.i32();
    // The room may have been dissolved while the user was away, since regrouping moves only those
    // in `users`.
    if (!rooms.contains(user.roomId))
        user.roomId = MAIN_ROOM;

    const int sessionRights = 0;
    Payload reply = Payload{}.i32(user.roomId).add(user.identity());
    reply.i8(codeOf(teachingMode)).i32(sessionRights).i8(codeOf(status)).i32(setting).i8(codeOf(sessionMode));
    client.send(Message::reply(LOGIN, reply));
}

// Drops a user when their last connection closes. Nothing happens for someone who is not present
// or who has another connection.
void Classroom::onDisconnect(const Client& client) {
    const auto user = users.find(client.userId);
    if (user == users.end() || std::ranges::count(server_.clients(), client.userId, &Client::userId) > 0)
        return;
    // Copied before `dropOut` erases the entry. On the next login the user finds their room,
    // rights and place in the order of joining again, but with voice and camera off.
    Attendee& returning = expected[client.userId] = user->second;
    returning.isSpeaking = returning.isOnCamera = false;
    dropOut(client.userId);
}

/// A request to switch voice or camera is announced with the user's whole record.
void Classroom::publishSwitch(const Message& request, bool Attendee::* state, MessageId notice) {
    PayloadReader in = request.reader();
    Attendee& user = users.at(in.i32());
    user.*state = in.flag();

    // Copying the request keeps its sender and its room; only the id and the payload are replaced.
    Message announcement = request;
    announcement.id = notice;
    announcement.payload = user.record().bytes();
    server_.forward(announcement);
}

// Adds the user, or replaces their entry, and announces them. The user is taken by value, so
// `move` can pass the very entry that is replaced here.
void Classroom::join(Attendee user) {
    // Zero marks someone who has not joined before. A number once given is kept, so changing rooms
    // or coming back does not move a user to the end.
    if (user.joinTime == 0)
        user.joinTime = ++joinCount_;
    // The main teacher hosts the main room, whichever room they join.
    if (user.isMainTeacher)
        rooms.at(MAIN_ROOM).hostId = user.id;
    users.insert_or_assign(user.id, user);
    server_.send(Message::command(JOINED, user.record(), user.id, user.roomId));
}

// Only announces the leaving: the user stays in `users`, which `move` relies on.
void Classroom::leave(int userId) {
    const int roomId = users.at(userId).roomId;
    server_.send(Message::command(LEAVE, Payload{}.i32(userId).i32(roomId), userId, roomId));
}

void Classroom::move(int userId, int roomId) {
    // Must come first, as it names the room that the user is still in.
    leave(userId);
    putInRoom(users.at(userId), roomId);
    join(users.at(userId));
}

void Classroom::dropOut(int userId) {
    // Read before the entry is erased, because the notice still needs it.
    const int roomId = users.at(userId).roomId;
    users.erase(userId);
    server_.send(Message::command(DROPPED, {}, userId, roomId));
}

void Classroom::setRight(int userId, UserAuthType right, bool isGranted) {
    Attendee& user = users.at(userId);
    user.rights = withBit(user.rights, right, isGranted);
    const Payload change = Payload{}.i32(userId).flag(isGranted).i32(codeOf(right));
    server_.forward(Message::command(RIGHT, change, teacherId(), user.roomId));
}

void Classroom::setSpeaking(int userId, bool isOn) {
    users.at(userId).isSpeaking = isOn;
    sendFrom(userId, SPEAKING, users.at(userId).record());
}

void Classroom::setCamera(int userId, bool isOn) {
    users.at(userId).isOnCamera = isOn;
    sendFrom(userId, CAMERA, users.at(userId).record());
}

// The raised hand is announced but not kept, so a later entrant does not learn of it. Here the
// room precedes the user in the payload.
void Classroom::setHand(int userId, bool isUp) {
    sendFrom(userId, HAND, Payload{}.i32(users.at(userId).roomId).i32(userId).flag(isUp));
}

void Classroom::setFocusUser(int userId, bool isFocus) {
    announceFocus(users.at(userId).roomId, userId, isFocus);
}

void Classroom::announceFocus(int roomId, int userId, bool isFocus) {
    // Zero stands for nobody in focus. The notice names the user in either case.
    rooms.at(roomId).focusUserId = isFocus ? userId : 0;
    const Payload focus = Payload{}.i32(roomId).i32(userId).flag(isFocus);
    server_.forward(Message::command(FOCUS_USER, focus, teacherId(), roomId));
}

// Replaces all group rooms by new ones, one for each group, whose first member becomes the host.
// An empty list ends the grouping, and brings everyone back to the main room.
void Classroom::regroup(const std::vector<Group>& groups) {
    std::erase_if(rooms, [](const auto& entry) { return entry.first != MAIN_ROOM; });
    std::map<int, int> newRoomOf;
    for (const Group& group : groups) {
        // Only the main room, 1, is left at first, so the groups get the ids 2, 3 and so on, and
        // the numbers 1, 2 and so on in their names.
        const int roomId = static_cast<int>(rooms.size()) + 1;
        rooms[roomId] = {.id = roomId,
                         .hostId = group.empty() ? 0 : group.front(),
                         .name = groupName.arg(roomId - 1),
                         .tab = TopTabType::TAB_BLACKBOARD};
        giveMainRoomFiles(roomId);
        for (const int userId : group)
            newRoomOf[userId] = roomId;
    }
    // Covers everyone present: those who are in no group go to the main room.
    for (auto& [userId, user] : users)
        putInRoom(user, newRoomOf.contains(userId) ? newRoomOf[userId] : MAIN_ROOM);
    status = groups.empty() ? MeetingStatus::MAIN_STATUS : MeetingStatus::GROUP_STATUS;

    Payload out = countedList(rooms, everything, [this](const Room& room) {
        Payload entry = room.record();
        // `addFocus` returns a reference to the local `entry`. The lambda's deduced return type
        // drops the reference, so a copy leaves it; a declared reference type would dangle.
        return addFocus(entry, room).i8(codeOf(room.tab)).add(fileList(room.id));
    });
    server_.send(Message::command(REGROUPED, out.i8(codeOf(status)).add(userList(WHOLE_SESSION)), teacherId()));
}

// The caller chooses the id, and a room that already has it is overwritten. The room starts with
// the files of the main room, and the session counts as grouped from then on.
void Classroom::addRoom(const Room& room) {
    rooms[room.id] = room;
    giveMainRoomFiles(room.id);
    status = MeetingStatus::GROUP_STATUS;
    server_.send(Message::command(ROOM_ADDED, room.record(), teacherId()));
}

// Not for the main room, which takes in the users of the deleted one and which the notice
// describes.
void Classroom::deleteRoom(int roomId) {
    rooms.erase(roomId);
    for (auto& [userId, user] : users) {
        if (user.roomId == roomId)
            putInRoom(user, MAIN_ROOM);
    }
    // Only the main room is left, so the grouping is over.
    if (rooms.size() == 1)
        status = MeetingStatus::MAIN_STATUS;

    const Room& main = rooms.at(MAIN_ROOM);
    Payload out = Payload{}.i32(roomId).i8(codeOf(status)).i8(codeOf(main.tab));
    // Those who come back need the main room's focus, files and users, so the notice brings them
    // along.
    addFocus(out, main).i32(main.focusUserId).add(fileList(MAIN_ROOM)).add(userList(WHOLE_SESSION));
    server_.send(Message::command(ROOM_DELETED, out, teacherId()));
}

void Classroom::switchTab(TopTabType tab, int roomId) {
    Room& room = rooms.at(roomId);
    room.tab = tab;
    // Sent in the name of the room's host, who in a group need not be the teacher.
    server_.forward(Message::command(TAB, Payload{}.i8(codeOf(tab)), room.hostId, roomId));
}

void Classroom::addFile(const SharedFile& file) {
    const int listId = 1;
    // A file with the id of a stored one takes its place.
    files.insert_or_assign(file.id, file);
    server_.send(
        Message::command(FILES_ADDED, Payload{}.i32(MAIN_ROOM).i32(listId).i32(1).add(file.record()), teacherId()));
}

void Classroom::removeFile(int fileId) {
    const int listId = 1;
    files.erase(fileId);
    server_.send(Message::command(FILE_REMOVED, Payload{}.i32(listId).i32(fileId), teacherId()));
}

void Classroom::showDocument(int fileId, FileStatus state, int page, int frame) {
    SharedFile& file = files.at(fileId);
    file.status = codeOf(state);
    file.openedBy = teacherId();
    file.page = page;
    file.frame = frame;
    int& focus = rooms.at(MAIN_ROOM).documentId;
    // Opening takes the focus and closing gives it up, but only if this file has it: when 3 was
    // opened after 2, closing 2 leaves 3 in focus. Other states do not touch it.
    if (state == FileStatus::OPEN)
        focus = fileId;
    else if (state == FileStatus::CLOSE && focus == fileId)
        focus = 0;

    Payload out;
    // The frame counts are a list with commas, one for each page: of "3,5,2", page 1 has 5. A page
    // beyond the list gives 0.
    out.i32(fileId).i8(file.status).i16(file.pageCount).i16(file.frameCounts.split(',').value(page).toInt());
    out.i16(page).i16(frame).f32(0).i32(file.openedBy).utf(file.frameCounts);
    server_.forward(Message::command(DOCUMENT_STATE, out, teacherId()));
}

void Classroom::showMedia(int fileId, MediaStatus state, double seconds) {
    SharedFile& file = files.at(fileId);
    file.status = codeOf(state);
    file.openedBy = teacherId();
    file.seekTime = seconds;
    int& focus = rooms.at(MAIN_ROOM).mediaId;
    // Any state but closed takes the focus, unlike with a document, which takes it only when
    // opened.
    if (state != MediaStatus::MEDIA_CLOSE)
        focus = fileId;
    else if (focus == fileId)
        focus = 0;

    const Payload out = Payload{}.i32(fileId).i8(file.status).f32(seconds).i32(file.sequence).i32(file.openedBy);
    server_.forward(Message::command(MEDIA_STATE, out, teacherId()));
}

void Classroom::changeSetting(GlobalSettingConst bit, bool isOn) {
    setting = withBit(setting, bit, isOn);
    // Video teaching is kept twice, as a bit of the settings and as the teaching mode, because the
    // login reply carries both.
    if (bit == GlobalSettingConst::VIDEO_TEACHING)
        teachingMode = isOn ? TeachingMode::VIDEO_TEACHING : TeachingMode::NORMAL_TEACHING;
    server_.send(Message::command(SETTING, Payload{}.i32(setting), teacherId()));
}

void Classroom::changeSessionMode(SessionMode mode) {
    sessionMode = mode;
    server_.send(Message::command(SESSION_MODE, Payload{}.i8(codeOf(mode)), teacherId()));
}

void Classroom::notify(MessageType type, const QString& text) {
    server_.send(Message::command(NOTICE, Payload{}.i32(codeOf(type)).utf(text)));
}

void Classroom::sendError(ErrorConstants code) {
    // The error goes out under the id of the login, whatever the client is doing at the time.
    server_.send(Message::error(LOGIN, codeOf(code)));
}

void Classroom::close() {
    server_.send(Message::command(CLOSED));
}

// The user must be present, as the room is looked up in `users`; for anyone else `at` throws.
void Classroom::sendFrom(int userId, MessageId id, const Payload& payload) {
    server_.forward(Message::command(id, payload, userId, users.at(userId).roomId));
}

// The one place that changes a user's room. It announces nothing: that is left to the callers.
void Classroom::putInRoom(Attendee& user, int roomId) {
    // Going from room 1 to 2 leaves 1 as the last room. Entering the same room again must not
    // overwrite it.
    if (user.roomId != roomId)
        user.lastRoomId = std::exchange(user.roomId, roomId);
    // Joining reads the room from the connection, so all connections of the user have to follow,
    // even when the user's own room has not changed.
    for (Client& client : server_.clients()) {
        if (client.userId == user.id)
            client.roomId = roomId;
    }
}

// The files are shared and not copied: each file of the main room also lists the new room from now
// on. Files that the main room gets later are not included.
void Classroom::giveMainRoomFiles(int roomId) {
    for (auto& [fileId, file] : files) {
        if (file.roomIds.contains(MAIN_ROOM))
            file.roomIds.insert(roomId);
    }
}

// What a client needs to show its room. The reader goes by position, so the order is fixed, and
// the fields for music and draft are sent even though they are zero.
Payload Classroom::initialData(int roomId) const {
    const Room& room = rooms.at(roomId);
    const int draftId = 0;
    Payload out = room.record().i8(codeOf(room.tab));
    out.i32(0).i8(0).i8(0); // The background music.
    out.i32(room.documentId).i32(room.mediaId).i32(draftId).i32(room.focusUserId);
    return out.add(countedList(files, heldBy(roomId), recordWithRooms));
}

Payload Classroom::roomList() const {
    return countedList(rooms, everything, [this](const Room& room) {
        Payload entry = room.record();
        // Only the short identity of each user goes here, whereas `userList` sends their whole
        // record.
        return addFocus(entry, room).add(countedList(users, inRoom(room.id), &Attendee::identity));
    });
}

Payload Classroom::userList(int roomId) const {
    return countedList(users, inRoom(roomId), &Attendee::record);
}

// Without the rooms of each file, which only the initial data adds.
Payload Classroom::fileList(int roomId) const {
    return countedList(files, heldBy(roomId), &SharedFile::record);
}

} // namespace velquo::rehearsal
