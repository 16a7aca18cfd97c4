/*
 * Pairs view classes with the mediator classes that serve them, area by area, from the splash view
 * to the classroom tools. A row holds two types and no event, so unlike the command tables nothing
 * here depends on a type constant. Each view class appears once and so does each mediator class,
 * and nothing is unmapped, so the order of the rows carries no meaning. The constructor writes to
 * the map it is handed, and ZT4PCContext::startup() runs it before it dispatches STARTUP_COMPLETE,
 * so the pairs are in place when the start-up commands begin.
 */
#include "app/startup/VqBeginView.h"
#include "app/wiring/Bootstraps.h"
#include "chat/pad/ChatMediators.h"
#include "file/media/view/MediaMediators.h"
#include "file/view/DocumentContainerView.h"
#include "file/view/DocumentMediators.h"
#include "file/view/FilePlayer.h"
#include "file/view/FileToolbar.h"
#include "file/view/FileView.h"
#include "media/binders/BinderMediators.h"
#include "paint/tools/PaintSprite.h"
#include "paint/view/PaintBackgroundView.h"
#include "paint/view/PaintToolView.h"
#include "paint/view/PaintToolViewMediator.h"
#include "paint/view/PaintView.h"
#include "paint/view/PaintViewMediator.h"
#include "platform/wiring/MediatorMap.h"
#include "tools/animation/AnimationViewMediator.h"
#include "tools/countdown/CountIngView.h"
#include "tools/hands/HandUpListPanel.h"
#include "tools/screenshare/ScreenShareSprite.h"
#include "tools/vote/TheVoteView.h"
#include "view/alert/AlertMediators.h"
#include "view/centre/CenterViewMediator.h"
#include "view/contact/TopContactSprite.h"
#include "view/left/CardAdapters.h"
#include "view/left/HeadIcon.h"
#include "view/left/LeftDownSp.h"
#include "view/left/LeftGroupView.h"
#include "view/left/group/LeftGroupUserView.h"
#include "view/main/MainFrameMediators.h"
#include "view/mview/VqUserCanvas.h"
#include "view/mview/VqUserMarkView.h"
#include "view/mview/switches/ButtonUserAudioView.h"
#include "view/popup/PopupMediators.h"
#include "view/popup/TeacherPopups.h"
#include "view/top/TopBarMediators.h"
#include "view/top/status/TopStatusContainer.h"

namespace velquo {

// clang-format off: one row a line
BootstrapViewMediator::BootstrapViewMediator(MediatorMap& mediators) {
    // Splash
    mediators.map<VqBeginView, VqBeginViewMediator>();

    // Main frame
    mediators.map<MainView, MainViewMediator>();
    mediators.map<LeftView, LeftViewMediator>();
    mediators.map<RightView, RightViewMediator>();
    mediators.map<UlistView, UlistViewMediator>();
    mediators.map<CenterView, CenterViewMediator>();
    mediators.map<TopView, TopViewMediator>();
    mediators.map<TopTab, TopTabMediator>();
    mediators.map<TopButtonView, TopButtonViewMediator>();
    // The mediator's name does not always follow from the view's, here and in several rows below,
    // so search by the view class to find its partner.
    mediators.map<TopContactSprite, TopContactMediator>();
    mediators.map<TopStatusContainer, TopStatusContainerMediator>();
    mediators.map<TopStatusList, TopStatusListMediator>();
    mediators.map<AlertView, AlertViewMediator>();
    // Alert and AlertView are separate view classes with separate mediators. A row names a single
    // class, so neither row stands in for the other.
    mediators.map<Alert, AlertMediator>();
    mediators.map<PopupView, PopupViewMediator>();
    mediators.map<StudentSpeechView, StudentSpeechViewMediator>();
    mediators.map<TeachSpeechView, TeachSpeechViewMediator>();
    mediators.map<GlobalSettingPopup, GlobalSettingPopupMediator>();
    mediators.map<PanelBar, PanelBarMediator>();

    // User cards and lists
    mediators.map<VqUserCanvas, VqUserCanvasMediator>();
    // The audio button is served by MenuSpriteMediator, the pair whose names have least in common.
    // A change to that mediator changes this button.
    mediators.map<ButtonUserAudioView, MenuSpriteMediator>();
    mediators.map<VqUserSettingView, VqUserSettingMediator>();
    mediators.map<VqUserMarkView, VqUserMarkMediator>();
    mediators.map<LeaderSp, LeaderSpMediator>();
    mediators.map<StudentSp, StudentSpMediator>();
    mediators.map<LeftDownSp, LeftDownSpMediator>();
    mediators.map<OneselfSp, OneselfSpMediator>();
    mediators.map<MarqueeSp, MarqueeSpMediator>();
    mediators.map<TheUserListSp, TheUserListSpMediator>();
    mediators.map<VideoUserList, VideoUserListMediator>();
    // The list and the list item each have a row, so that both kinds of view get a mediator of
    // their own. The same holds for the two left group views below.
    mediators.map<VideoUserListItem, VideoUserListItemMediator>();
    mediators.map<LeftGroupView, LeftGroupViewMediator>();
    mediators.map<LeftGroupUserView, LeftGroupUserMediator>();
    mediators.map<HeadIcon, HeadIconMediator>();

    // Audio and video
    mediators.map<UserVideo, UserVideoMediator>();
    mediators.map<UserAudio, UserAudioMediator>();

    // Documents
    mediators.map<FileView, FileViewMediator>();
    mediators.map<FilePlayer, FilePlayerMediator>();
    mediators.map<FileToolbar, FileToolbarMediator>();
    mediators.map<FileScaleSliderPanel, FileScaleSliderPanelMediator>();
    // The container is mapped apart from FileView and FilePlayer, so work on one document view and
    // work on the container belong to different mediators.
    mediators.map<DocumentContainerView, DocumentContainerViewMediator>();

    // Media files
    mediators.map<MediaContainerView, MediaContainerViewMediator>();
    // Pairs the player view only. Its events are a separate matter: the MediaPlayerEvent rows are
    // in initLogicCommand().
    mediators.map<MediaPlayer, MediaPlayerMediator>();

    // Whiteboard
    mediators.map<PaintView, PaintViewMediator>();
    mediators.map<PaintSprite, PaintSpriteMediator>();
    mediators.map<PaintBackgroundView, PaintBackgroundViewMediator>();
    // Four whiteboard views, four mediators: the paint view, the sprite, the background and the
    // tools can each be changed without touching the others' rows.
    mediators.map<PaintToolView, PaintToolViewMediator>();

    // Chat
    mediators.map<ChatInputPanel, ChatInputPanelMediator>();
    mediators.map<ChatToolBarView, ChatToolBarViewMediator>();
    mediators.map<SmileyPanel, SmileyPanelMediator>();
    mediators.map<MagicSmileyPanel, MagicSmileyPanelMediator>();
    mediators.map<ChatOutputPanel, ChatOutputPanelMediator>();
    mediators.map<ChatTypeTabSp, ChatTypeTabSpMediator>();

    // Tools
    mediators.map<AnimationView, AnimationViewMediator>();
    mediators.map<HandTime, HandTimeMediator>();
    mediators.map<HandUpListPanel, HandUpListPanelMeidator>();
    // The countdown and vote views are paired here, while CountIngViewEvent and TheVoteViewEvent
    // get their commands in initLogicCommand().
    mediators.map<CountIngView, CountIngViewMediator>();
    mediators.map<TheVoteView, TheVoteViewMediator>();
    mediators.map<ScreenShareSprite, ScreenShareSpriteMediator>();
}
// clang-format on

} // namespace velquo
