/*
 * Opens the client's dialogs by event or by touch and checks their texts, their place on the stage
 * and what their buttons set off. The alert tests raise open and close events and gather the
 * answers of the button callbacks in a list, so a callback that must not run shows up there. The
 * voice dialog is opened for a user, its sliders are dragged, and the settings object that it
 * edits is read back.
 */
#include "app/config/ClientConfig.h"
#include "app/config/LanguageUtil.h"
#include "app/device/VqDeviceAssets.h"
#include "platform/base/Xml.h"
#include "support/SkinnedTest.h"
#include "tools/voice/VqSettingSelfView.h"
#include "ui/VqImage.h"
#include "ui/drag/VqSilder.h"
#include "view/alert/Alert.h"
#include "view/alert/WaitngView.h"
#include "view/frame/FrameTest.h"
#include "view/main/MainView.h"
#include "view/popup/PopupEvents.h"
#include "view/popup/SpeechViewEvents.h"
#include "view/popup/StudentSpeechView.h"
#include "view/top/TopButtonView.h"

namespace velquo::test {
namespace {

using namespace AlertConstants;

class Alerts : public FrameTest {
protected:
    void open(AlertVO request) { raise(AlertEvent{AlertEvent::OPEN, std::move(request)}); }
    // The callback holds its own copy of the answer but refers to the fixture's list, so it may
    // run long after this call.
    AlertBtnVO noting(AlertButtonKind kind, const QString& answer) {
        return {kind, [this, answer] { answers.append(answer); }};
    }

    QStringList answers;
};

TEST_F(Alerts, ASecondReplacesTheFirstAndItsButtonRunsWhenTheBoxIsGone) {
    launch({.language = "en"});
    open({.type = REPEAT, .title = "First", .typeArr = {noting(BUTTON_CONFIRM, "first")}});
    open({.type = OPEN_SHIPING,
          .depictStr = "Second",
          .typeArr = {noting(OK_AGREE, "agreed"), {REFUSE, [this] {
                                                       // The box has to be gone before its callback runs.
                                                       // If it were removed afterwards, the third alert,
                                                       // opened from inside the callback, could be taken
                                                       // away with it.
                                                       EXPECT_EQ(find<Alert>(), nullptr);
                                                       open({.title = "Third",
                                                             .typeArr = {noting(NO_BUTTON, "none"),
                                                                         noting(BUTTON_CLOSE, "closed")}});
                                                   }}}});
    // The request has no title, so "Notice" stands in for it. None of the first alert's texts is
    // left, and its callback never adds an answer.
    EXPECT_EQ(shownTexts(*find<Alert>()), QStringList({"Notice", "Second", "Agree", "Decline"}));

    tap(CHAT_BUTTON);
    EXPECT_FALSE(find<VqChatMessageBtnView>()->selected()) << "the veil takes all touches";
    tapText("Decline");
    // A button of the kind NO_BUTTON is not shown, which leaves the title and "Close".
    EXPECT_EQ(shownTexts(*find<Alert>()), QStringList({"Third", "Close"}));
    tapText("Close");
    EXPECT_EQ(answers, QStringList{"closed"});
    tap(CHAT_BUTTON);
    EXPECT_TRUE(find<VqChatMessageBtnView>()->selected());
}

TEST_F(Alerts, RemovalByNameTakesOnlyThatAlertAndAnswersNothing) {
    launch();
    open({.typeArr = {noting(BUTTON_CONFIRM, "confirmed")}, .name = "camera"});
    raise(AlertEvent{AlertEvent::CLOSE, "other"});
    EXPECT_NE(find<Alert>(), nullptr);
    raise(AlertEvent{AlertEvent::CLOSE, "camera"});
    EXPECT_EQ(find<Alert>(), nullptr);
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(Alerts, OnIosALostConnectionHasItsOwnWordsAndNoButton) {
    launch({.system = DeviceSystem::IOS_PAD});
    open({.type = SERVER_DOZE, .title = "Title", .depictStr = "Text", .typeArr = {{BUTTON_CONFIRM}}});
    // Two texts in all: the title and text of the request are replaced, and the confirm button
    // that it asks for is left out.
    EXPECT_EQ(shownTexts(*find<Alert>()), QStringList({LanguageUtil::getText(111117), LanguageUtil::getText(111118)}));
}

TEST_F(Alerts, ExitAndBackAskBeforeTheyLogOut) {
    launch({.language = "en"});
    tap(EXIT_BUTTON);
    savePicture("exit-alert");
    tapText("Cancel");
    // Cancel must leave the session running, or the back key below would have no main view to act
    // on.
    EXPECT_EQ(find<Alert>(), nullptr);
    pressKey(KeyEvent::BACK);
    tapText("Confirm");
    EXPECT_EQ(find<MainView>(), nullptr);

    logInAgain({.language = "en"});
    tap(EXIT_BUTTON);
    tapText("Confirm");
    EXPECT_EQ(find<MainView>(), nullptr);
}

using AlertLayout = SizeClassTest;
INSTANTIATE_TEST_SUITE_P(Both, AlertLayout, bothSizeClasses());

TEST_P(AlertLayout, EveryTextOfBothLanguagesFitsBetweenTheTitleAndTheButtons) {
    const auto alert = stage->addChild(make<Alert>());
    alert->setSize(stage->stageWidth(), stage->stageHeight());
    for (const QString language : {"cn", "en"}) {
        const auto file = XmlElement::parse(appFileText("assets/lan_" + language + ".xml"));
        LanguageUtil::initData(file);
        for (const XmlElement& entry : file.elements) {
            SCOPED_TRACE(qPrintable(entry.attribute("str")));
            alert->openAlert(
                {.type = REPEAT, .depictStr = entry.attribute("str"), .typeArr = {{BUTTON_CONFIRM}, {BUTTON_CANCEL}}});
            // The text is taken by its place among the alert's children, and the box, title and
            // button are the first of their type that find meets. A change in the order of the
            // children changes what is measured here.
            const QRectF text = alert->children()[3]->boundsIn(*stage);
            EXPECT_TRUE(find<VqImage>()->boundsIn(*stage).contains(text));
            EXPECT_GE(text.top(), find<VqLabel>()->boundsIn(*stage).bottom());
            EXPECT_LE(text.bottom(), find<KxButton>()->boundsIn(*stage).top());
        }
    }
}

TEST_F(Alerts, TheNoNetworkAlertKeepsItsOwnWordsAndItsButtonExits) {
    launch();
    const auto alert = stage->addChild(make<NoNetWorkAlert>());
    alert->setSize(1024, 768);
    alert->openAlert({.title = "Other", .typeArr = {noting(BUTTON_CONFIRM, "confirmed"), {REFUSE}}});
    // Title and buttons of the request are ignored, its callback too: the one button hides the
    // alert and ends the program with status 0.
    EXPECT_EQ(shownTexts(*alert), QStringList({"掉线了:(", "请检查网络连接或稍后再试", "确认"}));
    tapText("确认");
    EXPECT_FALSE(alert->visible());
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(system.exitStatus, 0);
}

using Waiting = SizeClassTest;
INSTANTIATE_TEST_SUITE_P(Both, Waiting, bothSizeClasses());

TEST_P(Waiting, TheRingTurnsOverAVeilUntilItIsDestroyed) {
    const QImage bare = picture();
    const auto waiting = stage->addChild(make<WaitngView>());
    waiting->setWH(400, 300);
    // The veil is 400 by 300, so (399, 299) is its last pixel and (400, 299) the first one beside
    // it.
    EXPECT_EQ(pixel({399, 299}), 0xD6D6D6U);
    EXPECT_EQ(pixel({400, 299}), 0xFFFFFFU);

    const QImage before = picture();
    advance(0.1s);
    EXPECT_GT(maxDifference(picture(), before), 0);
    waiting->destroy();
    // The comparison is with the picture from before the view was added, so neither ring nor veil
    // may leave a trace.
    EXPECT_EQ(maxDifference(picture(), bare), 0);
}

class VoiceDialog : public FrameTest {
protected:
    void openFor(int userId) {
        raise(PopupViewEvent{PopupViewEvent::OPEN_AUDIO_SETTING,
                             AudioSettingRequest{model<IUserModel>().userself()->uservo(), userId}});
    }

    void dragToEnd(int slider) {
        // The first button within the slider is its thumb. A pull of 400 is meant to overshoot the
        // track, so the slider stops at its end.
        const QPointF thumb =
            centreOf(*findAllIn<KxButton>(*findAllIn<VqSilder>(*find<StudentSpeechView>()).at(slider)).front());
        drag(thumb, thumb + QPointF(400, 0));
    }
};

TEST_F(VoiceDialog, EditsTheDefaultsUntilItsUsersSettingsCome) {
    launch();
    swallow(StudentSpeechViewEvent::LYSETTING);
    swallow(StudentSpeechViewEvent::ZYSETTING);
    const auto& volumeChanges = record<StudentSpeechViewEvent>(StudentSpeechViewEvent::LYSETTING);
    openFor(20);
    // A second request does not take over the open dialog: the change below still carries user 20.
    openFor(21);
    dragToEnd(0);
    ASSERT_EQ(volumeChanges.size(), 1U);
    EXPECT_EQ(volumeChanges[0].userId, 20);
    EXPECT_EQ(volumeChanges[0].settingVo->volume, 100);
    EXPECT_EQ(volumeChanges[0].settingVo->noiseLevel, ClientConfig::noiseLevel);

    const auto theirs = std::make_shared<AudioSettingVO>();
    const auto anothers = std::make_shared<AudioSettingVO>();
    raise(SpeechViewEvent{SpeechViewEvent::UPDATE, 20, theirs});
    // Settings of another user are dropped. The next drag writes straight into the object that
    // came for user 20, so theirs turns to -30 while anothers keeps its 0.
    raise(SpeechViewEvent{SpeechViewEvent::UPDATE, 21, anothers});
    dragToEnd(1);
    EXPECT_EQ(theirs->noiseLevel, -30);
    EXPECT_EQ(anothers->noiseLevel, 0);

    find<VqSettingSelfView>()->onClickFun(VoicePanelCode::CONFIRM);
    EXPECT_EQ(find<StudentSpeechView>(), nullptr);
}

TEST_F(VoiceDialog, DoesNotOpenForATeacher) {
    launch({.role = UserRoleType::TEACHER});
    openFor(5);
    EXPECT_EQ(find<StudentSpeechView>(), nullptr);
}

} // namespace
} // namespace velquo::test
