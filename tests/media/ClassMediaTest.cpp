/*
 * The tests run a client against a simulated class server and a real nginx media server, and check
 * which audio and video streams it publishes, plays, shows and reports. A test usually enters the
 * class, changes rights, cameras or speakers through the classroom or raises a client event, then
 * looks at the stream model, the screen, the sound output and the messages sent. Time has two
 * sides: sync() and advance() move messages and the stepped clock along, while waitUntil() waits
 * for results that arrive from processes and threads. Stream names come from the client's own
 * meeting data, so they are asked for after entering.
 */
#include "app/config/LanguageUtil.h"
#include "media/connection/IStreamService.h"
#include "media/connection/StreamService.h"
#include "media/device/ICamModel.h"
#include "media/device/IMicMode.h"
#include "media/room/ReconnectCommands.h"
#include "media/stream/IStreamModel.h"
#include "media/stream/Stream.h"
#include "media/stream/StreamUtil.h"
#include "platform/media/Video.h"
#include "platform/media/threads/Worker.h"
#include "service/constants/StreamConstants.h"
#include "session/alert/AlertEvent.h"
#include "session/entry/EntryEvents.h"
#include "session/meeting/IMeetingModel.h"
#include "session/meeting/IMessageModel.h"
#include "session/meeting/MessageEvent.h"
#include "session/setting/ISettingModel.h"
#include "session/setting/ISystemModel.h"
#include "support/ClassroomTest.h"
#include "support/LogCapture.h"
#include "support/MediaTools.h"
#include "support/Waiting.h"
#include "tools/hands/HandUpListPanelEvent.h"
#include "ui/VqButton.h"
#include "view/left/CardEvents.h"
#include "view/mview/cards/VqUserStudentView.h"
#include "view/mview/parts/CardMediaViews.h"
#include "view/mview/switches/ButtonUserAudioView.h"
#include "view/mview/switches/ButtonUserVideoView.h"

namespace velquo::test {
namespace {

using enum StreamMedia;
using enum UserAuthType;
using testing::ElementsAre;
using testing::IsEmpty;

// Both ids stand after TEACHER and SELF in the list that runningVideos() walks, which fixes the
// order that the expectations use.
constexpr int ANN = 20;
constexpr int BEN = 21;

class ClassMediaTest : public ClassroomTest {
protected:
    // Has to run before the client enters. A test that leaves it out has no camera or microphone
    // file, which is what the tests of the missing-device alerts rely on.
    void plugInDevices() {
        Settings::current().camera = files.video("color=blue");
        Settings::current().microphone = files.sound("anoisesrc=a=0.2");
    }

    // The camera is already on when this attendee joins, so the join alone is enough to make the
    // video a candidate for the student card.
    static Attendee onCamera(int id) { return {.id = id, .rights = bits(CAMERA), .isOnCamera = true}; }

    QString nameOf(int userId, StreamMedia media) const {
        return StreamUtil::getStreamId(*model<IMeetingModel>().meetingVO(), userId, media);
    }
    QString urlOf(int userId, StreamMedia media) const { return nginx.rtmpUrl() + "/" + nameOf(userId, media); }
    // Null if no stream is registered under the name, so the tests also use the result as a yes or
    // no. It does not call sync(), unlike runningVideos(); call that first after a classroom
    // change.
    std::shared_ptr<Stream> streamOf(int userId, StreamMedia media) const {
        return model<IStreamModel>().getStream(nameOf(userId, media));
    }

    /// Whose video is being published or received.
    std::vector<int> runningVideos() {
        // Classroom changes made just before must have reached the client, or the list would
        // describe the state before them.
        sync();
        std::vector<int> ids;
        // The result follows this order and not the order in which the videos began: Ann before
        // Ben, even if Ben came first.
        for (const int id : {TEACHER, SELF, ANN, BEN}) {
            // Being registered is not enough, because a hidden student's stream stays open. It
            // must also receive video and have work in progress.
            if (const auto stream = streamOf(id, VIDEO);
                stream && stream->receivesVideo() && !stream->workingOn.isEmpty())
                ids.push_back(id);
        }
        return ids;
    }

    bool comesToShow(QColor colour) {
        return waitUntil([&] { return isShowing(colour); });
    }

    /// Grants the camera right, and taps a button of the invitation.
    void answerInvitation(const QString& answer) {
        // Gaining the right is what brings up the invitation, so it has to be handled, and the
        // clock moved on, before there is a button to look for.
        classroom.setRight(SELF, CAMERA, true);
        sync();
        advance(1s);
        // If no shown button carries the text, nothing is tapped and no failure is reported here;
        // the caller's expectations have to notice it.
        for (const auto& button : findAll<VqButton>()) {
            if (isShown(*button) && button->label()->text() == answer)
                tap(button);
        }
        sync();
        advance(1s);
    }
    void agree() { answerInvitation(LanguageUtil::getText(221)); }

    // Raises the client's own switch event, so the change starts in the client and not with a
    // message from the classroom.
    void switchOwnCamera(bool isOn) {
        OneselfSpEvent request{OneselfSpEvent::SETVIDEO};
        request.isOpenVideo = isOn;
        raise(request);
    }

    // Kept on the own user: the id of the person whose video was put on the card, which is SELF
    // for the own camera and 0 once that has been switched off.
    int shownUserId() { return user(SELF).lastVideoUserId; }

    /// A teacher who speaks and is on camera.
    void joinLiveTeacher() {
        // Called before enter(), so that the client finds the teacher already live and opens both
        // streams as part of the entry.
        Attendee teacher = Attendee::teacher(TEACHER, "林老师");
        teacher.isSpeaking = teacher.isOnCamera = true;
        classroom.join(teacher);
    }
    /// Green and a tone of 500 Hz, until the result is dropped or nginx stops.
    std::vector<std::unique_ptr<ChildProcess>> publishTeacher() const {
        std::vector<std::unique_ptr<ChildProcess>> publishers;
        // FFmpeg's "lime" is full green, the same as Qt::green, whereas its "green" is a darker
        // shade that the colour check could miss. Picture and sound go out as two streams because
        // the client plays them under separate names.
        publishers.push_back(
            publishWithFfmpeg("-f lavfi -i color=lime -c:v libx264 -tune zerolatency", urlOf(TEACHER, VIDEO)));
        publishers.push_back(publishWithFfmpeg("-f lavfi -i sine=500 -c:a libspeex -ar 16000", urlOf(TEACHER, AUDIO)));
        return publishers;
    }
    // Samples a single pixel in the middle of each shown video, which is enough because the test
    // pictures are of one colour. It answers for this moment; comesToShow() keeps asking.
    bool isShowing(QColor colour) {
        return std::ranges::any_of(findAll<Video>(), [&](const auto& video) {
            return isShown(*video) && isLike(pixel(centreOf(*video)), colour);
        });
    }

    // Needs both connections, so its negation already holds when one of them is down. A test that
    // needs both down has to ask for each.
    bool mediaIsUp() const {
        const auto& service = model<IStreamService>();
        return service.hasConnected(StreamConst::audioFMS) && service.hasConnected(StreamConst::videoFMS);
    }
    /// Steps the clock while the connections try again.
    bool mediaComesBack() {
        // The retry delays run on the stepped clock, but connecting takes real time, so each poll
        // moves the clock and then looks.
        return waitUntil([&] {
            advance(100ms);
            return mediaIsUp();
        });
    }
    // Asks whether media is flowing under the name, which is more than streamOf() tells: a stream
    // can be registered while its connection is lost.
    bool isSent(int userId, StreamMedia media) const { return model<IStreamModel>().isLive(nameOf(userId, media)); }

    DeviceFiles files;
};

TEST_F(ClassMediaTest, TheOwnStreamsGoOutUnderTheirNamesAndEndWithTheRightOrTheLogout) {
    plugInDevices();
    enter({.parameters = "orgId=61"});
    agree();
    classroom.setRight(SELF, SPEAK, true);
    classroom.setSpeaking(SELF, true);
    sync();
    // The 61 is the orgId given at entry. The date is matched as eight digits because it changes
    // with the day of the run.
    EXPECT_THAT(nameOf(SELF, VIDEO).toStdString(), testing::MatchesRegex("[0-9]{8}@61@77@5@video@1"));
    // Read back from the media server, so this checks what other clients would receive and not
    // just the local settings.
    EXPECT_EQ(probeStream(urlOf(SELF, VIDEO), "codec_name,width,height,avg_frame_rate"),
              "codec_name=flv1 width=200 height=200 avg_frame_rate=15/1");
    EXPECT_EQ(probeStream(urlOf(SELF, AUDIO), "codec_name,sample_rate"), "codec_name=speex sample_rate=16000");
    EXPECT_TRUE(comesToShow(Qt::blue));

    // Losing the right to speak stops the microphone at once, while the camera runs on until the
    // logout below.
    classroom.setRight(SELF, SPEAK, false);
    sync();
    EXPECT_FALSE(model<IMicMode>().getMic()->isCapturing());
    logOut();
    EXPECT_FALSE(model<ICamModel>().getCam()->isCapturing());
    // The worker threads end on their own after the logout, so their number is polled and not read
    // once.
    EXPECT_TRUE(waitUntil([] { return Worker::runningCount() == 0; }));
}

TEST_F(ClassMediaTest, TheCameraNeedsTheRightAndConsent) {
    plugInDevices();
    enter();
    server.forgetReceived();
    // A camera switched on by the classroom without the right must start nothing.
    classroom.setCamera(SELF, true);
    EXPECT_THAT(runningVideos(), IsEmpty());
    EXPECT_FALSE(user(SELF).isVideoOn);

    // Here the right is granted but the invitation declined: nothing is captured and the server is
    // told nothing.
    answerInvitation(LanguageUtil::getText(222));
    EXPECT_THAT(runningVideos(), IsEmpty());
    EXPECT_FALSE(model<ICamModel>().getCam()->isCapturing());
    EXPECT_EQ(sent(), "");

    // The right is given and withdrawn while the invitation is open. Calling the recorded callback
    // directly plays a tap that comes too late, which must not start the camera.
    const auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    classroom.setRight(SELF, CAMERA, true);
    classroom.setRight(SELF, CAMERA, false);
    sync();
    alerts.at(0).vo.typeArr.at(1).callBack();
    EXPECT_THAT(runningVideos(), IsEmpty());

    agree();
    EXPECT_THAT(runningVideos(), ElementsAre(SELF));
    // Consent is reported with this one message; neither the refusal nor the late tap has added
    // another.
    EXPECT_EQ(sent(), "6/8");
    classroom.setRight(SELF, CAMERA, false);
    EXPECT_THAT(runningVideos(), IsEmpty());
    EXPECT_FALSE(model<ICamModel>().getCam()->isCapturing());
}

TEST_F(ClassMediaTest, InVideoTeachingTheCameraGoesLiveUnaskedAndSmall) {
    plugInDevices();
    enter();
    classroom.join({.id = ANN});
    classroom.changeSetting(GlobalSettingConst::VIDEO_TEACHING, true);
    // Ann joined with nothing but an id and nobody answered an invitation, so the mode alone puts
    // these three on camera.
    EXPECT_THAT(runningVideos(), ElementsAre(TEACHER, SELF, ANN));
    classroom.setRight(SELF, CAMERA, false);
    EXPECT_THAT(runningVideos(), ElementsAre(TEACHER, ANN));
    // With the mode on, giving the right back restarts the camera without an invitation, unlike in
    // an ordinary class.
    classroom.setRight(SELF, CAMERA, true);
    EXPECT_THAT(runningVideos(), ElementsAre(TEACHER, SELF, ANN));
    // Half the side length of the 200 by 200 picture that the first test reads back outside this
    // mode.
    EXPECT_EQ(model<ICamModel>().getCam()->settings().size, QSize(100, 100));

    classroom.changeSetting(GlobalSettingConst::VIDEO_TEACHING, false);
    // Needed because streamOf() does not sync. Ending the mode closes the own stream altogether,
    // so null is expected and not a hidden stream.
    sync();
    EXPECT_FALSE(streamOf(SELF, VIDEO));
    EXPECT_FALSE(model<ICamModel>().getCam()->isCapturing());
}

TEST_F(ClassMediaTest, MissingDevicesRaiseTheirAlertsAndSendNothing) {
    // Booting apart from entering lets the recorder listen before the entry raises its first
    // alert.
    boot();
    const auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    enter();
    EXPECT_EQ(alerts.at(0).vo.depictStr, LanguageUtil::getText(597));

    server.forgetReceived();
    agree();
    // Index 1 is the invitation itself, which is also an alert; agreeing to it without a camera
    // raises the one at index 2.
    EXPECT_EQ(alerts.at(2).vo.depictStr, LanguageUtil::getText(111114));
    // The manual switch takes another route to the camera but has to end in the same alert.
    switchOwnCamera(true);
    EXPECT_EQ(alerts.at(3).vo.depictStr, LanguageUtil::getText(111114));
    EXPECT_THAT(runningVideos(), IsEmpty());
    EXPECT_EQ(sent(), "");
}

TEST_F(ClassMediaTest, AClassThatComesBackWarnsNoMoreOfTheMissingDevices) {
    // The server lists the student as already on camera, so the entry itself tries the camera and
    // both warnings come without an invitation.
    classroom.expected.try_emplace(SELF, onCamera(SELF));
    boot();
    const auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    const auto& entries = record(RoomEnteredEvent::ENTERED);
    const auto warnings = [&] {
        QStringList texts;
        for (const AlertEvent& alert : alerts)
            texts.append(alert.vo.depictStr);
        return texts;
    };
    enter();
    const QStringList once{LanguageUtil::getText(597), LanguageUtil::getText(111114)};
    ASSERT_EQ(warnings(), once);

    // Dropping the client makes it enter a second time. Waiting for the second ENTERED event makes
    // sure that the entry is complete before the warnings are compared.
    server.dropClients();
    ASSERT_TRUE(waitUntil([&] { return entries.size() == 2; }));
    sync();
    EXPECT_EQ(warnings(), once);
}

TEST_F(ClassMediaTest, TheTeacherIsSeenAndHeardAtEntryAndCanBeHidden) {
    joinLiveTeacher();
    enter();
    const MixerTap loudspeaker;
    const auto teacher = publishTeacher();
    EXPECT_TRUE(comesToShow(Qt::green));
    EXPECT_TRUE(waitUntil([&] { return loudspeaker.hears(500); }));

    LeaderSpEvent click{LeaderSpEvent::HIDE_BTN_CLICK, model<IUserModel>().instructor()->uservo()};
    click.hide = true;
    raise(click);
    // Switching the teacher's camera off and on would normally bring the video back; the student's
    // choice to hide it has to outlast that.
    classroom.setCamera(TEACHER, false);
    classroom.setCamera(TEACHER, true);
    EXPECT_THAT(runningVideos(), IsEmpty());
    click.hide = false;
    raise(click);
    EXPECT_TRUE(comesToShow(Qt::green));

    classroom.setSpeaking(TEACHER, false);
    sync();
    EXPECT_FALSE(streamOf(TEACHER, AUDIO));
}

TEST_F(ClassMediaTest, TheStudentCardShowsOneVideoByArrivalPickAndFocus) {
    enter();
    classroom.join(onCamera(BEN));
    classroom.join(onCamera(ANN));
    // Ben arrived first and keeps the card, although Ann is on camera too.
    EXPECT_THAT(runningVideos(), ElementsAre(BEN));

    const auto& pickers = record<VideoUserListEvent>(VideoUserListEvent::UPDATE);
    find<VqUserStudentView>()->onVideoNumClickFunc();
    // One entry although two students are on camera: the picker leaves out the one whose video is
    // already on the card, so entry 0 is Ann.
    ASSERT_EQ(pickers.at(0).uservos.size(), 1u);
    raise(VideoUserListItemEvent{VideoUserListItemEvent::CLICK, pickers.at(0).uservos.at(0)->userId});
    EXPECT_THAT(runningVideos(), ElementsAre(ANN));

    // Ben's stream is still open, and hidden.
    classroom.setFocusUser(BEN);
    EXPECT_THAT(runningVideos(), ElementsAre(BEN));
    // Ben loses the right but keeps the focus, so the card stays empty and does not fall back to
    // Ann. She returns below, once his focus has ended and his camera is off.
    classroom.setRight(BEN, CAMERA, false);
    EXPECT_THAT(runningVideos(), IsEmpty());
    classroom.setFocusUser(BEN, false);
    classroom.setCamera(BEN, false);
    EXPECT_THAT(runningVideos(), ElementsAre(ANN));

    // With Ann gone the card is free, so Ben's new arrival takes it as the first one did.
    classroom.leave(ANN);
    classroom.join(onCamera(BEN));
    EXPECT_THAT(runningVideos(), ElementsAre(BEN));
}

TEST_F(ClassMediaTest, TheFocusUserTakesTheCardBeforeTheFormerStudentsVideoIsHidden) {
    enter();
    classroom.join(onCamera(ANN));
    // Ben has no camera on, so giving him the focus leaves a card without a running video. The
    // card must still be shown, which fails if Ann's video is hidden after Ben has taken the card.
    classroom.join({.id = BEN});
    EXPECT_THAT(runningVideos(), ElementsAre(ANN));
    classroom.setFocusUser(BEN);
    EXPECT_THAT(runningVideos(), IsEmpty());
    EXPECT_TRUE(isShown(*findAllIn<VqUserVideo>(*find<VqUserStudentView>()).at(0)))
        << "Hiding Ann's video has hidden the card that waits for Ben's";
}

TEST_F(ClassMediaTest, ANewcomerDoesNotBringBackTheOwnCamera) {
    plugInDevices();
    enter();
    agree();
    EXPECT_EQ(shownUserId(), SELF);
    switchOwnCamera(false);
    sync();
    EXPECT_EQ(shownUserId(), 0);

    classroom.join(onCamera(ANN));
    EXPECT_THAT(runningVideos(), ElementsAre(ANN));
    // Picking oneself with the own camera off must not take the card from Ann.
    raise(VideoUserListItemEvent{VideoUserListItemEvent::CLICK, SELF});
    EXPECT_THAT(runningVideos(), ElementsAre(ANN));
    // Switching the camera on is a fresh start, so the own video replaces Ann's.
    switchOwnCamera(true);
    EXPECT_THAT(runningVideos(), ElementsAre(SELF));
}

TEST_F(ClassMediaTest, AVoiceIsBufferedByItsOwnersRoleAndSettings) {
    enter();
    auto& settings = model<ISettingModel>();
    // Ann and Ben share one setting of 0.3 s, stored before anyone speaks so that it is there when
    // their streams open. Ann gets 0.3 s, Ben as a trial user gets 0.1 s despite the setting, and
    // the teacher, who has none, gets 0.
    const auto fluent = settings.newAudioSetting();
    fluent->fluent = 0.3;
    classroom.join({.id = ANN});
    classroom.join({.id = BEN, .role = UserRoleType::TRIAL});
    for (const int id : {ANN, BEN})
        settings.addAudioSetting(id, fluent);
    for (const int id : {TEACHER, ANN, BEN})
        classroom.setSpeaking(id, true);
    sync();
    EXPECT_EQ(streamOf(TEACHER, AUDIO)->bufferTime(), 0s);
    EXPECT_EQ(streamOf(ANN, AUDIO)->bufferTime(), Seconds(0.3));
    EXPECT_EQ(streamOf(BEN, AUDIO)->bufferTime(), Seconds(0.1));
}

TEST_F(ClassMediaTest, RightHoldersAreCountedAmongTheStudents) {
    enter();
    classroom.join({.id = ANN});
    classroom.join({.id = BEN, .role = UserRoleType::TRIAL});
    // A reference into the model, so the states read below are those after the changes.
    const GlobalSettingVO& setting = *model<ISettingModel>().globalSetting();
    classroom.setRight(ANN, DRAWING, true);
    classroom.setRight(ANN, SPEAK, true);
    classroom.setRight(SELF, SPEAK, true);
    classroom.setRight(BEN, CAMERA, true);
    sync();
    // The students counted are SELF and Ann; Ben is on trial and left out. One of two may draw,
    // which gives SOME; both may speak, which gives ALL although Ben may not; and Ben's camera
    // right alone still leaves NONE.
    EXPECT_EQ(setting.paintState, RightHolders::SOME);
    EXPECT_EQ(setting.voiceState, RightHolders::ALL);
    EXPECT_EQ(setting.videoState, RightHolders::NONE);
}

TEST_F(ClassMediaTest, ATeacherGivesTheFloorToARaisedHandAndTakesItBack) {
    enter({.role = UserRoleType::TEACHER});
    classroom.join({.id = ANN});
    sync();
    server.forgetReceived();
    HandUpListPanelEvent pick{HandUpListPanelEvent::CLICK_ITEM};
    pick.userId = ANN;
    raise(pick);
    // Checked before sync(): the teacher's client opens the voice itself and does not wait for the
    // server's answer.
    EXPECT_TRUE(streamOf(ANN, AUDIO));
    sync();
    EXPECT_EQ(sent(), "6/15 6/16 6/7 6/6");

    server.forgetReceived();
    // The same entry that could give the floor takes it back here, because Ann is speaking.
    raise(UserItemEvent{UserItemEvent::SETSOUND, ANN});
    EXPECT_FALSE(streamOf(ANN, AUDIO));
    UserItemEvent draw{UserItemEvent::SETHUABI, ANN};
    draw.isOpenHuabi = true;
    raise(draw);
    sync();
    EXPECT_EQ(sent(), "6/7 6/6 6/7");
    // The exact set shows that SPEAK was withdrawn with the floor and that DRAWING was added
    // without disturbing the remaining right.
    EXPECT_EQ(user(ANN).auth, bits(CHITCHAT, DRAWING));
}

TEST_F(ClassMediaTest, AMediaServerThatRestartsGivesBackWhatPlayedAndWasPublishedAndTheCardsSayWhatIsSent) {
    plugInDevices();
    joinLiveTeacher();
    enter();
    agree();
    classroom.setRight(SELF, SPEAK, true);
    classroom.setSpeaking(SELF, true);
    // Ann takes the student card, and the own camera goes on being published.
    classroom.join(onCamera(ANN));
    sync();
    raise(VideoUserListItemEvent{VideoUserListItemEvent::CLICK, ANN});
    ASSERT_TRUE(isSent(SELF, VIDEO) && isSent(ANN, VIDEO));
    const MixerTap loudspeaker;
    auto teacher = publishTeacher();
    ASSERT_TRUE(comesToShow(Qt::green));
    ASSERT_TRUE(waitUntil([&] { return loudspeaker.hears(500); }));
    const auto microphone = find<ButtonUserAudioView>();
    const auto camera = find<ButtonUserVideoView>();
    EXPECT_TRUE(microphone->selected() && camera->selected());
    // Recording starts after the invitation has been answered, so an alert found later belongs to
    // the outage.
    const auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    const auto& closings = record<AlertEvent>(AlertEvent::CLOSE);
    const auto& marquee = record<MessageEvent>(MessageEvent::MARQUEE);
    server.forgetReceived();

    nginx.stop();
    // These publishers have lost their server. They are dropped here and replaced after the
    // restart.
    teacher.clear();
    ASSERT_TRUE(waitUntil([&] { return !model<IStreamService>().hasConnected(StreamConst::audioFMS); }));
    advance(1s);
    // The buttons show what is really being sent, so they go off although the student has switched
    // nothing.
    EXPECT_FALSE(microphone->selected() || camera->selected());
    EXPECT_FALSE(isSent(SELF, AUDIO) || isSent(SELF, VIDEO));
    EXPECT_FALSE(isShowing(Qt::green));
    // Together with the second above this makes 29 s without an alert. Two more make 31 s, so the
    // alert is expected at about 30 s of outage.
    advance(28s);
    EXPECT_TRUE(alerts.empty());
    advance(2s);
    ASSERT_FALSE(alerts.empty()) << "the student is not told that media is still down";
    EXPECT_EQ(alerts.back().vo.depictStr, LanguageUtil::getText(111119));
    EXPECT_FALSE(mediaIsUp());

    nginx.start();
    teacher = publishTeacher();
    ASSERT_TRUE(mediaComesBack());
    EXPECT_TRUE(comesToShow(Qt::green));
    EXPECT_TRUE(waitUntil([&] { return loudspeaker.hears(500); }));
    EXPECT_TRUE(isSent(SELF, AUDIO) && isSent(SELF, VIDEO) && isSent(ANN, VIDEO));
    EXPECT_EQ(probeStream(urlOf(SELF, VIDEO), "codec_name,width,height"), "codec_name=flv1 width=200 height=200");
    // Gives the buttons time to follow the streams that have just come back.
    advance(1s);
    EXPECT_TRUE(microphone->selected() && camera->selected());
    // The outage alert has to be withdrawn by its own name, since closing some other alert would
    // leave it standing.
    EXPECT_TRUE(std::ranges::any_of(closings,
                                    [](auto& closing) { return closing.param == MediaStillDownCommand::ALERT_NAME; }));
    sync();
    // Only the media connections were lost; the class connection stayed up and must not be started
    // again.
    EXPECT_FALSE(sent().split(" ").contains("1/1")) << "the class was logged into again";
    EXPECT_TRUE(std::ranges::none_of(marquee, [](const MessageEvent& line) {
        return line.msgVo.msg == LanguageUtil::getText(MarqueeText::VIDEO_OPENED);
    })) << "a video that plays again announces itself";
}

TEST_F(ClassMediaTest, ARoomEnteredAgainWhileTheMediaServerIsDownGetsItsStreamsOnceItIsBack) {
    joinLiveTeacher();
    enter();
    nginx.stop();
    ASSERT_TRUE(waitUntil([&] { return !mediaIsUp(); }));
    const int connections = server.connectionCount();
    server.dropClients();
    // Exactly one more connection than before shows that the client has come back to the class
    // server while the media server is still down.
    ASSERT_TRUE(waitUntil([&] { return server.connectionCount() == connections + 1; }));
    waitUntilLive();
    raise(AlertEvent{AlertEvent::CLOSE});

    nginx.start();
    const MixerTap loudspeaker;
    const auto teacher = publishTeacher();
    // The second entry found no media connection to open streams on, so they have to follow once
    // the connections are back.
    ASSERT_TRUE(mediaComesBack());
    EXPECT_TRUE(comesToShow(Qt::green));
    EXPECT_TRUE(waitUntil([&] { return loudspeaker.hears(500); }));
}

TEST_F(ClassMediaTest, AMediaConnectionThatComesBackAfterTheClassHasEndedIsClosed) {
    joinLiveTeacher();
    enter();
    nginx.stop();
    // Both have to be down, so that both make an attempt to reconnect below.
    ASSERT_TRUE(waitUntil([&] {
        return !model<IStreamService>().hasConnected(StreamConst::audioFMS) &&
               !model<IStreamService>().hasConnected(StreamConst::videoFMS);
    }));
    const auto& successes = record(NetConnectEvent::SUCCESS);
    const LogCapture log;
    // The attempts to connect again reach a server that answers them only after the class has ended.
    nginx.start();
    // A suspended server takes the attempts but leaves them unanswered, which holds them open past
    // the end of the class.
    nginx.suspend();
    // The longest possible delay guarantees that both connections have begun a new attempt.
    advance(StreamService::LONGEST_RECONNECT_DELAY);
    classroom.notify(MessageType::MSG_CLASS_CLOSE);
    sync();
    ASSERT_TRUE(model<ISystemModel>().sessionClosed());
    nginx.resume();

    // The log proves that the late successes did arrive. Without this wait the expectations below
    // could pass merely because nothing had answered yet.
    ASSERT_TRUE(waitUntil([&] {
        return log.contains("nc netstatusaudioFMSNetConnection.Connect.Success") &&
               log.contains("nc netstatusvideoFMSNetConnection.Connect.Success");
    }));
    advance(1s);
    EXPECT_FALSE(model<IStreamService>().hasConnected(StreamConst::audioFMS));
    EXPECT_FALSE(model<IStreamService>().hasConnected(StreamConst::videoFMS));
    // A late success must not be passed on, or the client would open the teacher's streams in a
    // class that is over.
    EXPECT_TRUE(successes.empty());
    EXPECT_FALSE(isSent(TEACHER, AUDIO) || isSent(TEACHER, VIDEO));
}

TEST_F(ClassMediaTest, AGroupRoomPlaysAgainEveryVideoAndVoiceThatItPlayedBeforeTheMediaServerRestarted) {
    enter();
    for (const int id : {ANN, BEN})
        classroom.join({.id = id, .rights = bits(CAMERA)});
    // The group is formed while both cameras are off; they are switched on after it, so the videos
    // start inside the group room.
    classroom.regroup({{ANN, SELF, BEN}});
    sync();
    for (const int id : {ANN, BEN})
        classroom.setCamera(id, true);
    sync();
    // Nobody has been set speaking, yet the voices count too: in a group room they play without
    // being called on.
    const auto playsAll = [&] {
        return isSent(ANN, VIDEO) && isSent(ANN, AUDIO) && isSent(BEN, VIDEO) && isSent(BEN, AUDIO);
    };
    ASSERT_TRUE(playsAll());

    nginx.stop();
    ASSERT_TRUE(waitUntil([&] { return !mediaIsUp(); }));
    nginx.start();
    ASSERT_TRUE(mediaComesBack());
    // The classroom has sent nothing since the outage, so the client must restore all four streams
    // from what it remembers.
    EXPECT_TRUE(playsAll());
}

} // namespace
} // namespace velquo::test
