/*
 * Runs a classroom client through the ways a class can end and checks what the client closes,
 * asks, opens and leaves alone. A table of endings holds, for each cause, the expected alert, the
 * connections left before the answer and the result of the first button; a parameterized test
 * walks each row on two devices. The fixture condenses connections and results into short strings,
 * so that one comparison covers several facts. Event lists have to be requested before the step
 * that fills them. Further tests cover retries, taps after the end, page addresses and the tips
 * made from notices.
 */
#include "app/config/LanguageUtil.h"
#include "chat/richtext/RichTextInput.h"
#include "events/packer/PackErrorMessageEvent.h"
#include "events/packer/PackMeetingEvents.h"
#include "media/connection/IStreamService.h"
#include "media/connection/NetConnectEvent.h"
#include "platform/base/Concat.h"
#include "platform/base/Xml.h"
#include "platform/media/Sound.h"
#include "service/constants/StreamConstants.h"
#include "service/socket/ISocketService.h"
#include "service/socket/SocketEvent.h"
#include "session/alert/AlertEvent.h"
#include "session/entry/EntryEvents.h"
#include "session/meeting/IMeetingModel.h"
#include "session/meeting/MessageEvent.h"
#include "support/ClassroomTest.h"
#include "support/LogCapture.h"
#include "support/ShownTexts.h"
#include "support/Waiting.h"
#include "view/mview/switches/ButtonUserAudioView.h"
#include "view/popup/PopupEvents.h"
#include "view/top/TopButtonView.h"

namespace velquo::test {
namespace {

using enum ErrorConstants;
using rehearsal::Classroom;

/// A title as the alert carries it: a language text by its id (0: none), or a fixed text.
using Title = std::variant<int, const char*>;

/// What a device shows: the language texts of the message's lines, and the codes of the buttons.
struct Shown {
    // Text ids, one for each line of the message: linesOf() joins their texts with line breaks, so
    // {100006, 610} stands for a message of two lines.
    QList<int> lines;
    // Codes in the order of the alert's buttons, with a space between them. The first one matters
    // most, because the test answers the alert with that button.
    QString buttons;
};

// One row of the table: how an ending is brought about, the alert it must open, and the state
// before and after the answer.
struct Ending {
    const char* name;
    // Called once the class is entered. It gets the classroom for endings that come from the
    // server and the bus for those raised inside the client, and uses whichever it needs.
    std::function<void(Classroom&, EventDispatcher& bus)> cause;
    AlertKind kind;
    Title title;
    // Compared with the alert's closeIsShow. Rows that leave it out expect no close box.
    bool closeBox = false;
    bool force = false;
    /// What is left before the user answers.
    QString state;
    /// What the first button brings about.
    QString outcome;
    // Expected on ANDROID_PAD; the next field holds the same for IOS_PAD. Everything else in the
    // row applies to both devices, except that a first button "32" overrides the outcome.
    Shown android;
    Shown ios;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failure messages instead of the bytes of the struct.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

// Makes a cause for the table. The code is captured by value, because the returned function runs
// long after this call is over.
auto error(ErrorConstants code) {
    return [code](Classroom& classroom, EventDispatcher&) { classroom.sendError(code); };
}

/// A code that no server reply carries, raised as another part of the client would.
auto clientError(ErrorConstants code) {
    return [code](Classroom&, EventDispatcher& bus) {
        PackErrorMessageEvent event{PackErrorMessageEvent::PACK_ERROR_MESSAGE, code};
        bus.dispatchEvent(event);
    };
}

// Makes a cause that sends a notice instead of an error code. The rows TrialOverNotice and
// ClosedNotice expect exactly what TrialOver and Closed do, so both ways must lead to the same
// alert.
auto notice(MessageType type) {
    return [type](Classroom& classroom, EventDispatcher&) { classroom.notify(type); };
}

// Has the signature of Ending::cause, so the table can name it without a wrapper.
void closingMessage(Classroom& classroom, EventDispatcher&) {
    classroom.close();
}

using enum AlertKind;

// An application may not end itself on iOS, so there the alerts that would end it have no button.
// clang-format off
const Ending ENDINGS[] = {
    {.name = "Closed", .cause = error(SESSION_IS_CLOSE), .kind = REPEAT, .title = 0,
     .state = "socket media sound", .outcome = "/closed logout",
     .android = {.lines = {100002}, .buttons = "2"}, .ios = {.lines = {100002}, .buttons = "2"}},
    {.name = "ClosedForGood", .cause = clientError(SESSION_END_NEED_CLOSE), .kind = REPEAT, .title = 0,
     .state = "socket media sound", .outcome = "/closed logout",
     .android = {.lines = {100002}, .buttons = "2"}, .ios = {.lines = {100002}, .buttons = "2"}},
    {.name = "NotReady", .cause = error(SESSION_IS_NOT_READY), .kind = REPEAT, .title = 0,
     .closeBox = true, .state = "media sound", .outcome = "logout",
     .android = {.lines = {1000011}, .buttons = "2 4"}, .ios = {.lines = {1000011}, .buttons = "32"}},
    {.name = "AnotherLogin", .cause = error(SESSION_USER_ANOTHER_LOGIN), .kind = REPEAT, .title = 562,
     .closeBox = true, .state = "", .outcome = "logout",
     .android = {.lines = {100005}, .buttons = "2"}, .ios = {.lines = {100005}, .buttons = "2"}},
    {.name = "OutOfTime", .cause = error(SESSION_IS_OUTOFTIME), .kind = REPEAT, .title = "MeetingIsOutOfTime",
     .closeBox = true, .state = "media sound", .outcome = "/end exit",
     .android = {.lines = {100006}, .buttons = "2 4"}, .ios = {.lines = {100006, 610}, .buttons = "32"}},
    {.name = "OutOfTimeAll", .cause = error(SESSION_IS_OUTOFTIME_ALL), .kind = REPEAT, .title = "MeetingIsOutOfTimeAll",
     .closeBox = true, .state = "media sound", .outcome = "/end exit",
     .android = {.lines = {100007}, .buttons = "2 4"}, .ios = {.lines = {100007, 610}, .buttons = "32"}},
    {.name = "TrialOver", .cause = error(SESSION_IS_TRAIL_OUT), .kind = TRAILOUT, .title = 592,
     .force = true, .state = "", .outcome = "/trial logout",
     .android = {.lines = {100008}, .buttons = "2"}, .ios = {.lines = {100008}, .buttons = "2"}},
    {.name = "Over", .cause = clientError(ERROR_SESSION_IS_OVER), .kind = REPEAT, .title = "MeetingIsOver",
     .closeBox = true, .state = "socket media sound", .outcome = "logout",
     .android = {.lines = {111113}, .buttons = "2 4"}, .ios = {.lines = {111113}, .buttons = "2 4"}},
    {.name = "TrialOverNotice", .cause = notice(MessageType::MSG_CLASS_TRAIL_END), .kind = TRAILOUT, .title = 592,
     .force = true, .state = "", .outcome = "/trial logout",
     .android = {.lines = {100008}, .buttons = "2"}, .ios = {.lines = {100008}, .buttons = "2"}},
    {.name = "ClosedNotice", .cause = notice(MessageType::MSG_CLASS_CLOSE), .kind = REPEAT, .title = 0,
     .state = "socket media sound", .outcome = "/closed logout",
     .android = {.lines = {100002}, .buttons = "2"}, .ios = {.lines = {100002}, .buttons = "2"}},
    {.name = "ClosedMessage", .cause = closingMessage, .kind = SIGN_OUT, .title = 560,
     .state = "sound", .outcome = "logout",
     .android = {.lines = {543}, .buttons = "2"}, .ios = {.lines = {543}, .buttons = "32"}},
};
// clang-format on

QString textOf(const Title& title) {
    // get_if gives null when the title holds a number, and only then is the number read below.
    if (const auto* fixed = std::get_if<const char*>(&title))
        return *fixed;
    // Id 0 gives an empty string without a lookup, which is what the rows with .title = 0 expect
    // of the alert.
    return std::get<int>(title) == 0 ? QString{} : LanguageUtil::getText(std::get<int>(title));
}

// Puts the line break between texts only, so a single id gives its text unchanged.
QString linesOf(const QList<int>& textIds) {
    QStringList lines;
    for (const int id : textIds)
        lines.append(LanguageUtil::getText(id));
    return lines.join(u'\n');
}

class SessionEndTest : public ClassroomTest {
protected:
    // The id of the message that cutAndAnswerTheRetryWith() answers with an error.
    static constexpr MessageId LOGIN{1, 1};

    // Sets the pages after entering, on the meeting that the entry has put into the model. They
    // differ only in their last part, which is what outcome() keeps: /closed, /end or /trial.
    void enterOn(DeviceSystem device) {
        enter({.system = device});
        meeting().msg_sessionClose = "http://pages.test/closed";
        meeting().error_sessionIsEnd = "http://pages.test/end";
        meeting().error_trailOut = "http://pages.test/trial";
    }

    // Needs a meeting in the model, so the tests call it only after entering.
    MeetingVO& meeting() const { return *model<IMeetingModel>().meetingVO(); }

    // Names what is still up, in a fixed order, so that rows can compare the whole string. With
    // the socket and media up and the volume at 0, "socket media " is trimmed to "socket media";
    // with nothing left the result is empty. Only the audio connection counts as media here.
    QString state() const {
        return QString{model<ISocketService>().connected() ? "socket " : ""}
            .append(model<IStreamService>().hasConnected(StreamConst::audioFMS) ? "media " : "")
            .append(globalSoundVolume() > 0 ? "sound" : "")
            .trimmed();
    }

    /// The classroom server closes the connection and nginx stops, as servers do after a class; then 40 s pass.
    /// Returns what the client tried and told meanwhile.
    QString afterTheServersHaveGone() {
        auto& connects = record(PackMeetingToServerEvent::CONNECT);
        auto& notes = record(PopupViewEvent::OPEN_LOADING);
        // Each of these lists starts empty at its call. The alert that opened before is therefore
        // not counted, and "0 alerts" is the right answer while that alert is still open.
        auto& alerts = record(AlertEvent::OPEN);
        auto& mediaFailures = record(NetConnectEvent::ERROR);
        server.stop();
        nginx.stop();
        const auto& media = model<IStreamService>();
        // Holds at once for endings that have already closed the media connections. For the others
        // it makes sure the loss has been noticed before the 40 s begin.
        EXPECT_TRUE(waitUntil(
            [&] { return !media.hasConnected(StreamConst::audioFMS) && !media.hasConnected(StreamConst::videoFMS); }));
        settle();
        // The loss itself may report errors. They are subtracted below, so with 2 errors by now
        // and 2 after the 40 s the result is "0 media attempts".
        const std::size_t lostConnections = mediaFailures.size();
        passTime(40s);
        return concat(connects.size(), " connects, ", notes.size(), " notes, ", alerts.size(), " alerts, ",
                      mediaFailures.size() - lostConnections, " media attempts");
    }

    /// Steps the clock a second at a time, and lets each step's connects finish.
    void passTime(Seconds time) {
        // For 40 s this makes 40 steps, with passed running from 0 to 39.
        for (Seconds passed = 0s; passed < time; passed += 1s)
            advance(1s);
    }

    /// The classroom server drops the entered class, and answers the login of each retry with `code`.
    void cutAndAnswerTheRetryWith(ErrorConstants code) {
        // The answer is set up before the clients are dropped, or a quick retry could log in
        // before it is in place. The code is captured by value, because the handler runs after
        // this function has returned.
        server.on(LOGIN, [code](auto& sender, const auto&) { sender.send(Message::error(LOGIN, codeOf(code))); });
        server.dropClients();
    }

    // Looks for text 520 on the stage, so it tells what the user sees and not what the client is
    // doing.
    [[nodiscard]] bool showsReconnecting() const { return shownTexts(*stage).contains(LanguageUtil::getText(520)); }

    QString outcome() const {
        return system.browsed.join(u' ')
            .remove("http://pages.test")
            .append(self() ? "" : " logout")
            .append(system.exitStatus ? " exit" : "")
            .trimmed();
    }
};

class EndingTest : public SessionEndTest, public testing::WithParamInterface<std::tuple<Ending, DeviceSystem>> {};

// Goes through three stages: the alert and what is left while it waits for an answer, then 40 s
// without servers, then the answer and what it brings about.
TEST_P(EndingTest, ClosesWhatItMustAsksTheUserAndStartsNoRetry) {
    const auto& [ending, device] = GetParam();
    enterOn(device);
    auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    ending.cause(classroom, bus());
    // An assertion that ends the test, because the checks below read the first alert.
    ASSERT_TRUE(waitUntil([&] { return !alerts.empty(); }));
    sync();
    EXPECT_EQ(state(), ending.state);

    // A copy, so that the checks and the callback below do not depend on the list, which goes on
    // recording.
    const AlertVO alert = alerts.front().vo;
    const bool onIos = device == DeviceSystem::IOS_PAD;
    EXPECT_EQ(alert.type, ending.kind);
    EXPECT_EQ(alert.title, textOf(ending.title));
    const Shown& shown = onIos ? ending.ios : ending.android;
    EXPECT_EQ(alert.depictStr, linesOf(shown.lines));
    EXPECT_EQ(alert.closeIsShow, ending.closeBox);
    EXPECT_EQ(alert.force, ending.force);
    QStringList buttons;
    for (const AlertBtnVO& button : alert.typeArr)
        buttons.append(toText(button.type));
    EXPECT_EQ(buttons.join(u' '), shown.buttons);

    // Several endings leave the socket or the media open until the user answers. Losing them now
    // must not look like an ordinary loss, which would start retries, a note or a second alert.
    EXPECT_EQ(afterTheServersHaveGone(), "0 connects, 0 notes, 0 alerts, 0 media attempts");
    EXPECT_FALSE(showsReconnecting());
    // Calls the button's action directly, without a tap on the screen. The 30 s after it leave
    // time for a late effect or a late retry to show up in the checks below.
    alert.typeArr.front().callBack();
    advance(30s);
    // A first button "32" must bring nothing about. NotReady therefore expects "logout" on
    // Android, where the buttons are "2 4", and an empty outcome on iOS.
    EXPECT_EQ(outcome(), buttons.front() == "32" ? "" : ending.outcome);
    // The one connection is that of the entry; a retry at any point of the test would make it two.
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_EQ(alerts.size(), 1);
}

// Combines the 11 rows with 2 devices into 22 tests, named like ClosedOnAndroid. The generators
// stand in the order of the tuple's types. GoogleTest accepts only letters, digits and underscores
// in these names and wants them unique, which also binds the names in the table.
INSTANTIATE_TEST_SUITE_P(, EndingTest,
                         testing::Combine(testing::ValuesIn(ENDINGS),
                                          testing::Values(DeviceSystem::ANDROID_PAD, DeviceSystem::IOS_PAD)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name +
                                    std::string{std::get<1>(info.param) == DeviceSystem::IOS_PAD ? "OnIos"
                                                                                                 : "OnAndroid"};
                         });

// The error leaves the socket open, so the server's hang-up reaches the client as a loss of
// connection. It must not be retried, but that refusal may last only until the next entry.
TEST_F(SessionEndTest, AServerThatHangsUpOnAClosedSessionIsNotCalledBack) {
    enter();
    auto& logins = record(PackMeetingToServerEvent::CONNECT);
    auto& closes = record(SocketEvent::CLOSE);
    classroom.sendError(SESSION_IS_CLOSE);
    // The error has to arrive before the clients are dropped, or the client would see an ordinary
    // loss and retry rightly.
    sync();
    server.dropClients();
    ASSERT_TRUE(waitUntil([&] { return !closes.empty(); }));
    EXPECT_TRUE(logins.empty());

    logOut();
    enter();
    server.dropClients();
    // The list was never emptied, but it was still empty above, so the two are the login of the
    // second entry and its retry.
    EXPECT_TRUE(waitUntil([&] { return logins.size() == 2; })) << "the next class is retried again";
}

// Loses the media first and the classroom connection second, so that both are being recovered when
// the retry is told that the session is not ready.
TEST_F(SessionEndTest, NotReadyOnARetryTakesTheNoteDownAndNoMediaAlertTakesItsPlace) {
    enter();
    auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    nginx.stop();
    const auto& media = model<IStreamService>();
    // The media loss must be known to the client before the class is cut, or the test would not
    // have both losses at once.
    ASSERT_TRUE(waitUntil(
        [&] { return !media.hasConnected(StreamConst::audioFMS) && !media.hasConnected(StreamConst::videoFMS); }));
    cutAndAnswerTheRetryWith(SESSION_IS_NOT_READY);
    ASSERT_TRUE(waitUntil([&] { return !alerts.empty(); }));
    EXPECT_FALSE(showsReconnecting());

    // Time for the media recovery to give up and report, which must neither open a second alert
    // nor replace the text of the first.
    passTime(60s);
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_TRUE(shownTexts(*stage).contains(LanguageUtil::getText(1000011)));
    EXPECT_FALSE(showsReconnecting());
    // The entry and the one retry that got the answer. A third connection would mean that the
    // client went on retrying after the end.
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_NE(media.getNc(StreamConst::audioFMS), nullptr);
}

// An ending for the tap tests, with the name that the generated test gets.
struct TapCase {
    const char* name;
    ErrorConstants code;
    // If true, the connection is lost and regained first and the code then comes from the server;
    // if false, the code is raised inside the client without any loss.
    bool isAfterAReturn;
};

/// The hand and the chat of a class that has ended, after the student has answered its alert with Cancel.
class TapsAfterTheEndTest : public SessionEndTest, public testing::WithParamInterface<TapCase> {
protected:
    // The ids under which the server would receive a raised hand and a chat line. The test expects
    // neither.
    static constexpr MessageId HAND{6, 15};
    static constexpr MessageId CHAT{5, 1};

    // Returns nothing, as the ASSERT inside requires. If that fails it leaves only this function,
    // and the test then fails at its own wait for the alert.
    void endTheClass() {
        if (!GetParam().isAfterAReturn)
            return raise(PackErrorMessageEvent{PackErrorMessageEvent::PACK_ERROR_MESSAGE, GetParam().code});
        // The return lifts what holds taps back during a loss, and the end closes the socket itself, with no notice
        // that would hold them back again: only the end's own refusal is left.
        const auto& entries = record(RoomEnteredEvent::ENTERED);
        // The list above was requested after the first entry, so the entry awaited below can only
        // be that of the return.
        server.dropClients();
        ASSERT_TRUE(waitUntil([&] { return !entries.empty() && model<ISocketService>().connected(); }));
        classroom.sendError(GetParam().code);
    }
};

TEST_P(TapsAfterTheEndTest, ChangeNoControlAndSendNothing) {
    enter();
    // Opens the chat, so that its input can be found a second later.
    tap(find<VqChatMessageBtnView>());
    advance(1s);
    const auto hand = find<ButtonUserAudioView>();
    // Taken before the end as the measure for afterwards: the tap must not even change the
    // caption.
    const QString handDown = hand->caption();
    const auto input = find<RichTextInput>();
    auto& alerts = record(AlertEvent::OPEN);
    endTheClass();
    ASSERT_TRUE(waitUntil([&] { return !alerts.empty(); }));
    tap(shownText(*stage, LanguageUtil::getText(363)));

    // Drops what was received up to here, so the empty lists at the end speak only of the taps and
    // the typing below.
    server.forgetReceived();
    tap(hand);
    tap(input);
    // The line break asks for the text to be sent. As sending is refused, "hello" must stay in the
    // input and not be lost.
    type("hello\n");
    advance(1s);
    settle();
    EXPECT_EQ(hand->caption(), handDown);
    EXPECT_EQ(input->realText(), "hello");
    EXPECT_TRUE(server.received(HAND).empty());
    EXPECT_TRUE(server.received(CHAT).empty());
}

// Both alerts end with Cancel and leave the classroom on the screen; the time over closes the socket, the other keeps
// it.
INSTANTIATE_TEST_SUITE_P(, TapsAfterTheEndTest,
                         testing::Values(TapCase{"TimeOverAfterAReturn", SESSION_IS_OUTOFTIME, true},
                                         TapCase{"OverInClass", ERROR_SESSION_IS_OVER, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SessionEndTest, OtherCodesAreOnlyLogged) {
    enter();
    auto& alerts = record(AlertEvent::OPEN);
    for (const auto code : {SESSION_MAX_CLIENTS, SESSION_ILLEGAL_USER, ErrorConstants{-7}})
        classroom.sendError(code);
    // Without this wait the check for no alerts could pass simply because the codes had not
    // arrived yet.
    sync();
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(state(), "socket media sound");
}

// Both kinds of time over open the same page, so only the log line tells them apart. It runs on
// Android because the first button on iOS does nothing here.
TEST_F(SessionEndTest, TheEndForEverybodyLogsItsOwnPageLine) {
    enterOn(DeviceSystem::ANDROID_PAD);
    auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    const LogCapture log;
    raise(PackErrorMessageEvent{PackErrorMessageEvent::PACK_ERROR_MESSAGE, SESSION_IS_OUTOFTIME_ALL});
    // Nothing waits in between, so the alert must open before raise() returns.
    alerts.at(0).vo.typeArr.front().callBack();
    EXPECT_TRUE(log.contains("[SessionIsOutOfTimeAll] error_sessionIsEnd需要打开的链接: http://pages.test/end"));
    // The closing bracket matters: without it the pattern would also match the line of
    // SessionIsOutOfTimeAll.
    EXPECT_FALSE(log.contains("[SessionIsOutOfTime] "));
}

TEST_F(SessionEndTest, BeforeTheStartTheAlertTellsHowLongToWait) {
    enter();
    // The start is kept as text, in milliseconds since the epoch. Set 90 s after the test clock's
    // present, it must reach the alert as 90, and the message is text 100001 instead of the
    // 1000011 of the NotReady row.
    meeting().meetingStartTime = toText(Clock::now().addSecs(90).toMSecsSinceEpoch());
    auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    raise(PackErrorMessageEvent{PackErrorMessageEvent::PACK_ERROR_MESSAGE, SESSION_IS_NOT_READY});
    EXPECT_EQ(alerts.at(0).vo.time, 90);
    EXPECT_EQ(alerts.at(0).vo.depictStr, LanguageUtil::getText(100001));
    EXPECT_EQ(meeting().currentSessionMode, SessionMode::SESSION_BEGIN);
}

TEST_F(SessionEndTest, APageThatIsNoWebAddressIsNotOpened) {
    enter();
    // Only the page is skipped: the button must still log out, where a web address would give a
    // page and "logout".
    meeting().msg_sessionClose = "file:///etc/passwd";
    auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    raise(PackErrorMessageEvent{PackErrorMessageEvent::PACK_ERROR_MESSAGE, SESSION_IS_CLOSE});
    alerts.at(0).vo.typeArr.front().callBack();
    EXPECT_EQ(outcome(), "logout");
}

TEST_F(SessionEndTest, NoticesBecomeTipsForTheOwnRole) {
    using enum UserRoleType;
    // English, because one tip below is compared word for word.
    enter({.language = "en"});
    auto& tips = record<MessageEvent>(MessageEvent::SYSTEM_TIP);
    // Gives the own user a role, sends one notice and returns the text of the last tip, or "none".
    // Clearing the list first keeps a silent type from being judged by the tip before it.
    const auto tipFor = [&](int type, UserRoleType role) {
        tips.clear();
        user(SELF).role = role;
        classroom.notify(MessageType{type});
        sync();
        return tips.empty() ? "none" : tips.back().msg;
    };

    EXPECT_EQ(tipFor(1, TRIAL), LanguageUtil::getText(90810));
    EXPECT_EQ(tipFor(1, TRIAL_ALL), LanguageUtil::getText(90811));
    EXPECT_EQ(tipFor(2, UserRoleType::TEACHER), LanguageUtil::getText(908121));
    EXPECT_EQ(tipFor(5555, MEMBER), LanguageUtil::getText(90815));
    // These types must stay silent, the unlisted 77 among them.
    for (const int silentType : {3, 9998, 9999, 77})
        EXPECT_EQ(tipFor(silentType, MEMBER), "none");

    // The address holds a quote, angle brackets and an ampersand. The link must carry them as
    // entities, or the quote would end the href attribute early.
    meeting().msg_review = "http://pages.test/?a='><b>&c";
    EXPECT_EQ(tipFor(2, TECH_SUPPORT),
              "Five minutes are left. Please <b><u><a target='_blank' "
              "href='http://pages.test/?a=&#39;&gt;&lt;b&gt;&amp;c'>rate this class</a></u></b>.");
    // Not a web address, so no link is built and the member gets text 90812 as it stands.
    meeting().msg_review = "javascript:alert(1)";
    EXPECT_EQ(tipFor(2, MEMBER), LanguageUtil::getText(90812));

    // Without language data there is no text for a type that gave a tip above, and an empty tip
    // must not be shown. This comes last because the checks before it need the texts.
    LanguageUtil::initData({});
    EXPECT_EQ(tipFor(5555, MEMBER), "none");
}

} // namespace
} // namespace velquo::test
