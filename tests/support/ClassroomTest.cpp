/*
 * Brings the client into a class on a local server and keeps the two in step. The constructor
 * points the configuration at the local nginx, which has to happen before the client starts.
 * Entering sees to it that the room has a teacher, passes the server addresses as launch
 * parameters, and then launches the client or, from the second time on, logs it in through the
 * portal. `sync` is the meeting point after that: it exchanges heartbeats until no new requests
 * follow.
 */
#include "support/ClassroomTest.h"

#include "events/packer/PackMeetingEvents.h"
#include "platform/base/Concat.h"
#include "service/constants/SessionConstants.h"
#include "service/socket/ISocketService.h"
#include "session/alert/AlertEvent.h"
#include "session/setting/ISystemModel.h"

namespace velquo::test {
namespace {

constexpr MessageId HEARTBEAT{20, 0};

} // namespace

ClassroomTest::ClassroomTest() {
    configure("fileUrl", nginx.httpUrl(FILES));
    configure("mediaUrl", nginx.httpUrl(MEDIA));
    configure("userprofileLoad", nginx.httpUrl(PROFILES));
}

void ClassroomTest::enter(const Launch& options) {
    startEntering(options);
    waitUntilLive();
    // The warning that there is no microphone would cover the screen.
    raise(AlertEvent{AlertEvent::CLOSE});
}

void ClassroomTest::startEntering(Launch options) {
    // `try_emplace` keeps an entry that the test has prepared for this user. With a host already
    // in the room, neither branch runs.
    if (classroom.teacherId() == 0 && options.role == UserRoleType::TEACHER)
        classroom.expected.try_emplace(options.userId, Attendee::teacher(options.userId, options.nickName));
    else if (classroom.teacherId() == 0)
        classroom.join(Attendee::teacher(TEACHER, "林老师"));

    const QString media = nginx.rtmpUrl();
    options.connects = true;
    options.parameters = concat("remote_url=127.0.0.1&remote_port=", server.port(), "&audioFMS_url=", media,
                                "&videoFMS_url=", media, "&screenShareFMS_url=", media, "&", options.parameters);
    // `exchange` returns the old value, so the first call launches and the later ones log in
    // again.
    if (std::exchange(hasLaunched_, true))
        logInAgain(options);
    else
        launch(options);
}

void ClassroomTest::waitUntilLive() {
    const auto& state = model<ISystemModel>();
    // A recorded failure ends the wait early, so the login is checked once more afterwards.
    if (!waitUntil([&] { return state.loginSuccessed() || HasFailure(); }) || !state.loginSuccessed())
        throw std::runtime_error("The client did not get into its room");
    sync();
}

void ClassroomTest::startAGroupDiscussion() {
    for (const int id : {20, 21, 22})
        classroom.join({.id = id});
    classroom.regroup({{SELF, 20}, {21}, {22}});
    classroom.changeSessionMode(SessionMode::SESSION_DISCUSSION);
    sync();
}

rehearsal::StandInServer::Handler ClassroomTest::andDrop(rehearsal::StandInServer::Handler answer) {
    return [answer = std::move(answer)](rehearsal::StandInServer::Client& sender, const Message& message) {
        answer(sender, message);
        sender.drop();
    };
}

void ClassroomTest::sync() {
    // Both sides handle their messages in order, so an answered heartbeat shows that all before it have been handled.
    bool isAnswered = false;
    const Listener noteAnswer = [&isAnswered](Event&) { isAnswered = true; };
    bus().addEventListener(PackHeartBeatEvent::HEART, noteAnswer);

    // The count exposes a client that was dropped and has connected again in the meantime, when
    // `connected()` alone would be true.
    const int connections = server.connectionCount();
    const auto isCutOff = [&] {
        return !model<ISocketService>().connected() || server.connectionCount() != connections;
    };
    // Heartbeats are left out because the loop sends one per round, which would keep any round
    // from being quiet.
    const auto requestCount = [this] { return server.received().size() - server.received(HEARTBEAT).size(); };
    // Handling a message can set off another request, which resets the count. If the first round
    // brings a request and the next two none, the loop ends after three.
    for (int quietRounds = 0; quietRounds < 2 && !isCutOff();) {
        const auto before = requestCount();
        isAnswered = false;
        raise(PackSystemToServerHeartBeatEvent{PackSystemToServerHeartBeatEvent::BEAT});
        if (!waitUntil([&] { return isAnswered || isCutOff(); })) {
            ADD_FAILURE() << "The server does not answer";
            break;
        }
        quietRounds = requestCount() == before ? quietRounds + 1 : 0;
    }
    // The listener refers to a local variable, so it must be off the bus before this method
    // returns.
    bus().removeEventListener(PackHeartBeatEvent::HEART, noteAnswer);
    settle();
}

void ClassroomTest::receive(MessageId id, const Payload& payload, int fromUserId) {
    server.send(Message::command(id, payload, fromUserId, self()->roomId()));
    sync();
}

QString ClassroomTest::sent() const {
    QStringList ids;
    for (const Message& message : server.received()) {
        if (message.id != HEARTBEAT)
            ids.append(concat(message.id.module, "/", message.id.command));
    }
    return ids.join(u' ');
}

UserVO& ClassroomTest::user(int userId) const {
    const auto found = model<IUserModel>().getUser(userId);
    if (!found)
        throw std::out_of_range("The client does not know user " + std::to_string(userId));
    return *found->uservo();
}

} // namespace velquo::test
