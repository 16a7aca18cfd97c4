#pragma once

#include "rehearsal/Records.h"
#include "rehearsal/StandInServer.h"
#include "service/constants/AlertConstants.h"

namespace velquo::rehearsal {

/// One class session on a stand-in server. It answers the login and the requests of room entry from its state, keeps
/// that state up to date with what clients send, and plays everybody who is not a real client.
///
/// Changing a field tells nobody: clients learn of it when they enter. The operations change the state and also send
/// what a real server would.
class Classroom {
public:
    /// Who goes into a group room; the first one leads it.
    using Group = std::vector<int>;

    explicit Classroom(StandInServer& server);

    /// Those who are in the session.
    std::map<int, Attendee> users;
    /// The room and the rights with which a client comes in. One that is not listed gets those of a new `Attendee`.
    std::map<int, Attendee> expected;
    std::map<int, Room> rooms;
    std::map<int, SharedFile> files;
    int setting = bits(GlobalSettingConst::ISALLOWJOIN, GlobalSettingConst::CAN_CHAT, GlobalSettingConst::MAGIC_SMILE,
                       GlobalSettingConst::ISSCREENTALK, GlobalSettingConst::MEMBER_CHANGE_CLASSROOM);
    TeachingMode teachingMode = TeachingMode::NORMAL_TEACHING;
    MeetingStatus status = MeetingStatus::MAIN_STATUS;
    SessionMode sessionMode = SessionMode::SESSION_ON;

    /// The pattern of the names that `regroup` gives.
    QString groupName = "第%1组";
    /// Called when a client has had the last answer of room entry.
    std::function<void()> onEntered;

    /// The host of the main room.
    [[nodiscard]] int teacherId() const { return rooms.at(1).hostId; }

    // Users. A main teacher who joins becomes the host of the main room.
    void join(Attendee user);
    void leave(int userId);
    /// A leave followed by a join.
    void move(int userId, int roomId);
    void dropOut(int userId);
    void setRight(int userId, UserAuthType right, bool isGranted);
    void setSpeaking(int userId, bool isOn);
    void setCamera(int userId, bool isOn);
    void setHand(int userId, bool isUp);
    void setFocusUser(int userId, bool isFocus = true);
    void clearFocusUser(int roomId = 1) { announceFocus(roomId, 0, false); }

    // Rooms.
    /// Replaces the group rooms by rooms 2, 3 and so on; everybody else goes to the main room. Without groups the
    /// group work is over.
    void regroup(const std::vector<Group>& groups);
    void addRoom(const Room& room);
    /// Its users go back to the main room.
    void deleteRoom(int roomId);
    void switchTab(TopTabType tab, int roomId = 1);

    // The session.
    void addFile(const SharedFile& file);
    void removeFile(int fileId);
    /// The teacher opens, pages or closes a document in the main room.
    void showDocument(int fileId, FileStatus state, int page = 0, int frame = 0);
    /// The teacher plays, pauses, moves or closes a media file in the main room.
    void showMedia(int fileId, MediaStatus state, double seconds = 0);
    void changeSetting(GlobalSettingConst bit, bool isOn);
    void changeSessionMode(SessionMode mode);
    void notify(MessageType type, const QString& text = {});
    void sendError(ErrorConstants code);
    void close();

    /// Sends a command from a user to everybody in that user's room.
    void sendFrom(int userId, MessageId id, const Payload& payload = {});

private:
    using Client = StandInServer::Client;

    void answerEntry();
    void followChanges();
    void logIn(Client& client, const Message& login);
    void onDisconnect(const Client& client);
    void publishSwitch(const Message& request, bool Attendee::* state, MessageId notice);
    void announceFocus(int roomId, int userId, bool isFocus);
    void putInRoom(Attendee& user, int roomId);
    void giveMainRoomFiles(int roomId);

    [[nodiscard]] Payload initialData(int roomId) const;
    [[nodiscard]] Payload roomList() const;
    [[nodiscard]] Payload userList(int roomId) const;
    [[nodiscard]] Payload fileList(int roomId) const;

    StandInServer& server_;
    qint64 joinCount_ = 0;
};

} // namespace velquo::rehearsal
