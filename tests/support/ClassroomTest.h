#pragma once

#include "rehearsal/Classroom.h"
#include "rehearsal/Drawings.h"
#include "session/user/IUserModel.h"
#include "support/ClientTest.h"
#include "support/Nginx.h"

namespace velquo::test {

using rehearsal::Attendee;
using rehearsal::bits;
using rehearsal::Message;
using rehearsal::MessageId;
using rehearsal::Payload;
using rehearsal::Room;
using rehearsal::SharedFile;

/// The whole client in a class on the stand-in server, with nginx for media, files and profiles.
///
///     enter();
///     classroom.join({.id = 20, .nickName = "Ann"});
///     classroom.setRight(SELF, UserAuthType::SPEAK, true);
///     sync();
///     ...
///     EXPECT_EQ(server.waitFor({6, 6}).reader().i32(), SELF);
class ClassroomTest : public ClientTest {
protected:
    static constexpr int TEACHER = 1;
    static constexpr int SELF = 5;

    /// The web folders behind the configured addresses. The client appends the session's id, 77, to the first.
    static constexpr auto FILES = "/files/";
    static constexpr auto MEDIA = "/media/";
    static constexpr auto PROFILES = "/profiles/";

    ClassroomTest();

    /// Launches the client, or after a logout logs it in again, and waits until it is in its room. A teacher is the
    /// main teacher; for anybody else `TEACHER` joins first, unless the main room has a host already.
    void enter(const Launch& options = {});
    /// The same without waiting for the servers.
    void startEntering(Launch options = {});
    void waitUntilLive();
    /// In an entered class, three classmates join, and the teacher puts the own user with 20 in room 2, 21 in room 3
    /// and 22 in room 4, and starts the discussion.
    void startAGroupDiscussion();

    /// Waits until the client has handled all that the server has sent, and the server all that followed from it.
    void sync();
    /// Sends the client a command from a user, and syncs.
    void receive(MessageId id, const Payload& payload = {}, int fromUserId = TEACHER);
    /// The messages that the client has sent, without heartbeats, as in "6/1 2/3".
    [[nodiscard]] QString sent() const;

    [[nodiscard]] std::shared_ptr<IUser> self() const { return model<IUserModel>().userself(); }

    /// A server's handler that answers as `answer` does and then drops the connection.
    [[nodiscard]] static rehearsal::StandInServer::Handler andDrop(rehearsal::StandInServer::Handler answer);
    /// Throws for a user whom the client does not know.
    [[nodiscard]] UserVO& user(int userId) const;

    Nginx nginx;
    rehearsal::StandInServer server;
    rehearsal::Classroom classroom{server};
    rehearsal::Drawings drawings{server};

private:
    bool hasLaunched_ = false;
};

} // namespace velquo::test
