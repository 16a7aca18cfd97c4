/*
 * Connects events of the classroom's views to the commands that answer them. A row names the event
 * class, the command class and the event type that selects the row, so one event class can lead to
 * many commands and one command can serve many types. BootstrapCommands calls this function fifth
 * of six, after the library's rows are in place and before initMobile. The code only registers
 * rows and executes no command itself.
 */
#include "app/wiring/Bootstraps.h"
#include "chat/commands/ChatMessageCommands.h"
#include "chat/commands/ChatSettingCommands.h"
#include "chat/pad/ChatToolBarCommands.h"
#include "chat/pad/SmileyCommands.h"
#include "file/cabinet/CabinetCommands.h"
#include "file/document/FilePlayerCommands.h"
#include "file/document/FileScaleCommands.h"
#include "media/controls/OwnControlCommands.h"
#include "media/controls/TeacherControlCommands.h"
#include "media/user/UserAudioCommands.h"
#include "media/user/UserVideoCommands.h"
#include "paint/commands/PaintEditCommands.h"
#include "paint/commands/PaintPageCommands.h"
#include "paint/commands/PointerFollowCommands.h"
#include "paint/view/PaintViewEvents.h"
#include "platform/wiring/CommandMap.h"
#include "session/group/GroupRequests.h"
#include "tools/menu/MenuCommands.h"
#include "tools/setting/SettingCommands.h"
#include "tools/voice/VoiceDialogCommands.h"
#include "view/contact/ContactCommands.h"
#include "view/main/MainFrameCommands.h"
#include "view/main/MainFrameEvents.h"
#include "view/top/TopBarEvents.h"
#include "view/top/status/TopStatusCommands.h"
#include "view/top/tabs/TopTabCommands.h"

namespace velquo {

// clang-format off: one row a line
void BootstrapCommands::initInteractive(CommandMap& commands) {
    // Session
    commands.map<GroupUserItemEvent, GroupUserItemSetTeamCommand>(GroupUserItemEvent::SET_THE_TEAM);

    // Audio and video
    commands.map<OneselfSpEvent, OneSelfVideoClickCommand>(OneselfSpEvent::SETVIDEO);
    // These three rows share an event class, so the type constant alone tells them apart.
    // Exchanging two constants of one class still compiles and sends a click to the wrong command.
    commands.map<OneselfSpEvent, OneSelfSoundClickCommand>(OneselfSpEvent::SETSOUND);
    commands.map<OneselfSpEvent, OneSelfSettingClickCommand>(OneselfSpEvent::SETSETING);
    commands.map<LeaderSpEvent, LeaderSpHideBtnClickCommand>(LeaderSpEvent::HIDE_BTN_CLICK);
    // LeftDownSpEvent has a second row below, for SHOW_HAND_LIST. Look for the event class through
    // the whole table before changing what it does.
    commands.map<LeftDownSpEvent, LeftDownSwitchBtnClickCommand>(LeftDownSpEvent::UPDATE_NAME);
    commands.map<StudentSpEvent, StudentVideoClickPageCommand>(StudentSpEvent::CLICK_PAGE);
    // StudentSpEvent and UserItemEvent both have SETHUABI, SETSOUND and SETVIDEO, yet lead to
    // separate commands. A change to the behaviour of one control does not reach the other by
    // itself.
    commands.map<StudentSpEvent, StudentVoideClickHuabiBtnCommand>(StudentSpEvent::SETHUABI);
    commands.map<StudentSpEvent, StudentVoideClickSoundBtnCommand>(StudentSpEvent::SETSOUND);
    commands.map<StudentSpEvent, StudentVoideClickVideoBtnCommand>(StudentSpEvent::SETVIDEO);
    commands.map<VideoUserListItemEvent, VideoUserListItemClick>(VideoUserListItemEvent::CLICK);
    // The other LeftViewEvent row, for its toggle button, stands with the main frame.
    commands.map<LeftViewEvent, VideoUserListClosedCommand>(LeftViewEvent::CLOSE_VIDEO_LIST);
    commands.map<UserItemEvent, UserItemClickSoundBtnCommand>(UserItemEvent::SETSOUND);
    commands.map<UserItemEvent, UserItemClickVideoBtnCommand>(UserItemEvent::SETVIDEO);
    commands.map<UserItemEvent, UserItemClickHuabiBtnCommand>(UserItemEvent::SETHUABI);
    // This type has no counterpart among the student rows above, which have CLICK_PAGE instead.
    commands.map<UserItemEvent, UserItemClickSettingBtnCommand>(UserItemEvent::SETTING_CLICK);
    commands.map<LeftGroupUserEvent, LeftGroupUserAudioClickCommand>(LeftGroupUserEvent::SET_SOUND);
    commands.map<LeftDownSpEvent, ShowHandUpListCommand>(LeftDownSpEvent::SHOW_HAND_LIST);
    commands.map<HandUpListPanelEvent, HnadUpClickItemCommand>(HandUpListPanelEvent::CLICK_ITEM);
    // Audio and video requests use one event class but separate commands, so each kind of stream
    // can be handled without the other.
    commands.map<GetUserStreamEvent, GetUserAudioStreamCommand>(GetUserStreamEvent::GET_AUDIO_STREAM);
    commands.map<GetUserStreamEvent, GetUserVideoStreamCommand>(GetUserStreamEvent::GET_VIDEO_STREAM);

    // Main frame
    commands.map<RightViewEvent, RightViewToogleBtnClick>(RightViewEvent::TOOGLE_BTN_CLICK);
    // Left and right views have their own toggle events and commands, so neither command has to
    // find out which side was clicked.
    commands.map<LeftViewEvent, LeftViewToogleBtnClick>(LeftViewEvent::TOOGLE_BTN_CLICK);
    commands.map<TopTabToUICmdEvent, TopTabItemClickCommand>(TopTabToUICmdEvent::CLICK_TAB_ITEM);
    commands.map<TopBtnsContainerEvent, TopHideBtnClickCommand>(TopBtnsContainerEvent::HIDE_BTN_CLICK);
    commands.map<TopContactEvent, TopContectClickCommand>(TopContactEvent::CLICK);
    commands.map<TopStatusListItemEvent, TopStatusListItemClick>(TopStatusListItemEvent::CLICK);
    commands.map<TopStatusContainerEvent, TopStatusChangeRoomClick>(TopStatusContainerEvent::CHANGE_ROOM_CLICK);
    commands.map<MainViewEvent, HideOrShowChildrenCommand>(MainViewEvent::HIDE_OR_SHOW_CHILDREN);
    commands.map<TopButtonEvent, TopButtonExitCommand>(TopButtonEvent::EXIT);

    // Documents
    commands.map<DocumentContainerViewEvent, DocumentContainerResizeCommand>(DocumentContainerViewEvent::RESIZE);
    // Six event types, from the teacher button to UP_FRAME, end in the same command. The rows
    // differ in the type alone, so that is what the command has to go by if it treats them
    // differently. A further way to turn pages needs a row here too.
    commands.map<FilePlayerEvent, FilePlayerChangePageAndFrame>(FilePlayerEvent::TEACHER_BTN_CLICK);
    commands.map<FilePlayerEvent, FilePlayerChangePageAndFrame>(FilePlayerEvent::NEXT_PAGE);
    commands.map<FilePlayerEvent, FilePlayerChangePageAndFrame>(FilePlayerEvent::PREV_PAGE);
    commands.map<FilePlayerEvent, FilePlayerChangePageAndFrame>(FilePlayerEvent::CLICK_COMBOBOX);
    commands.map<FilePlayerEvent, FilePlayerChangePageAndFrame>(FilePlayerEvent::NEXT_FRAME);
    commands.map<FilePlayerEvent, FilePlayerChangePageAndFrame>(FilePlayerEvent::UP_FRAME);
    // Play and pause are two types with a command each, not one toggle, so the sender decides
    // which of them is meant.
    commands.map<FilePlayerEvent, FilePlayerPlayBtnClick>(FilePlayerEvent::PLAY);
    commands.map<FilePlayerEvent, FilePlayerPauseBtnClick>(FilePlayerEvent::PAUSE);
    commands.map<FileToolbarEvent, FileToolbarFullBtnClick>(FileToolbarEvent::FULL_BTN_CLICK);
    commands.map<FileToolbarEvent, FileToolbarHorizontalBtnClick>(FileToolbarEvent::HORIZONTAL_BTN_CLICK);
    commands.map<FileToolbarEvent, FileToolbarScaleBtnClick>(FileToolbarEvent::SCALE_BTN_CLICK);
    // The toolbar's scale button has its own command in the row above; this one answers a changed
    // percentage in the scale panel.
    commands.map<FileScalePanelEvent, FileScalePanelValueChangeCommand>(FileScalePanelEvent::PERCENT_CHANGE);
    commands.map<GroupListItemEvent, GroupUpdataFileCommand>(GroupListItemEvent::UPDATA_FILE);
    // Closing an item is a type apart from clicking it, so the close command can run without the
    // click command.
    commands.map<GroupFileItemEvent, GroupFileItemCloseBtnClick>(GroupFileItemEvent::CLOSE);
    commands.map<GroupFileItemEvent, GroupFileItemClickCommand>(GroupFileItemEvent::CLICK);
    // Clicks on group files, course files and the file panel come as three event classes. Each has
    // its own command, so a rule meant for all the lists has to be put into each of them.
    commands.map<GroupCourseFileItemEvent, GroupCourseFileItemClickCommand>(GroupCourseFileItemEvent::CLICK_ITEM);
    commands.map<ListFilePanelItemEvent, ListFilePanelItemClickCommand>(ListFilePanelItemEvent::CLICK);

    // Whiteboard
    commands.map<PaintUndoRedoEvent, PaintRedoCommand>(PaintUndoRedoEvent::REDO);
    commands.map<PaintUndoRedoEvent, PaintUndoCommand>(PaintUndoRedoEvent::UNDO);
    // PaintEvent has five rows in this block, three here and two after the brush row, each with a
    // different type and command.
    commands.map<PaintEvent, PaintUpdateListCommand>(PaintEvent::UPDATE_PAINT_LIST);
    commands.map<PaintEvent, UpdtePaintCommand>(PaintEvent::UPDATE_PAINT_ELEMENT);
    commands.map<PaintEvent, PaintSetPageCommand>(PaintEvent::PAINT_SET_PAGE);
    // A command can read the fields of its event class through event(), as LoadingCompleteCommand
    // does with LoadEvent. Event class and command therefore belong together, and changing one
    // side of a row means checking the other.
    commands.map<PaintGetCommandEvent, PaintGetCommand>(PaintGetCommandEvent::PAINT_GET_COMMAND);
    commands.map<PaintCheckPageDataEvent, PaintCheckPageDataCommand>(PaintCheckPageDataEvent::PAINT_CHECK_PAGE_DATA);
    commands.map<PaintBurshChangeEvent, PaintBurshChangeCommand>(PaintBurshChangeEvent::PAINT_BURSH_CHANGE);
    // Clearing has a command of its own and does not pass through the undo and redo rows.
    commands.map<PaintEvent, PaintClearAllCommand>(PaintEvent::CLEAR_PAINT_COMMAND);
    commands.map<PaintEvent, UpdatePageCountCommand>(PaintEvent::UPDATE_PAINT_PAGE_COUNT);
    commands.map<BatonPosEvent, SendMousePosCommand>(BatonPosEvent::SEND_BATON_POINT_DATA);
    commands.map<SetPaintIndexEvent, SetPaintIndexCommand>(SetPaintIndexEvent::SET_PAINT_INDEX);

    // Chat
    commands.map<ChatTabEvent, ChatTabItemClickCommand>(ChatTabEvent::CLICK_TAB_ITEM);
    commands.map<ChatInputPanelEvent, ChatInputPanelSubmitCommand>(ChatInputPanelEvent::SUBMIT);
    commands.map<ChatToolBarViewEvent, ChatToolBarSmileyBtnClickCommand>(ChatToolBarViewEvent::CLICK_SMILEY_BTN);
    commands.map<SmileyPanelEvent, SmileyPanelItemClick>(SmileyPanelEvent::ITEM_CLICK);
    // Deleting comes as its own type, so the command for an ordinary smiley never has to recognise
    // a delete item. The panel's CLOSE row follows further down.
    commands.map<SmileyPanelEvent, SmileyPanelDelItemClickCommand>(SmileyPanelEvent::ITEM_DEL_CLICK);
    commands.map<ChatToolBarViewEvent, ChatToolBarMagicBtnClickCommand>(ChatToolBarViewEvent::CLICK_MAGIC_BTN);
    // The magic smiley panel repeats the pattern of the smiley panel with its own event class, for
    // item clicks and closing, but has no delete row.
    commands.map<MagicSmileyPanelEvent, MagicSmileyPanelItemClickCommand>(MagicSmileyPanelEvent::ITEM_CLICK);
    commands.map<SmileyPanelEvent, SmileyPanelClickCloseCommand>(SmileyPanelEvent::CLOSE);
    commands.map<MagicSmileyPanelEvent, MagicSmileyPanelClickCloseCommand>(MagicSmileyPanelEvent::CLOSE);
    // Together with the smiley and magic rows above, six toolbar types are mapped, each to a
    // different command.
    commands.map<ChatToolBarViewEvent, ChatToolBarClickLuathBtnCommand>(ChatToolBarViewEvent::CLICK_LAUGH_BTN);
    commands.map<ChatToolBarViewEvent, ChatToolBarClickRostBtnCommand>(ChatToolBarViewEvent::CLICK_ROST_BTN);
    commands.map<ChatToolBarViewEvent, ChatToolBarClickSaveBtnCommand>(ChatToolBarViewEvent::CLICK_SAVE);
    commands.map<ChatToolBarViewEvent, ChatToolBarClickSearchBtnCommand>(ChatToolBarViewEvent::CLICK_SEARCH_BTN);
    commands.map<FontToolBarEvent, ChatFontToolBarCommand>(FontToolBarEvent::SET_CHAT_FONT);

    // Tools
    commands.map<MenuSpriteEvent, MenuItemClickCommand>(MenuSpriteEvent::ITEM_CLICK);
    // Three student settings share one command, while closing, recovery and the system button have
    // their own.
    commands.map<StudentSpeechViewEvent, StudentAudioSettingChange>(StudentSpeechViewEvent::LYSETTING);
    commands.map<StudentSpeechViewEvent, StudentAudioSettingChange>(StudentSpeechViewEvent::ZYSETTING);
    commands.map<StudentSpeechViewEvent, StudentAudioSettingChange>(StudentSpeechViewEvent::OPENORCLOSE);
    commands.map<StudentSpeechViewEvent, StudentSpeechCloseCommand>(StudentSpeechViewEvent::CLOSE);
    commands.map<StudentSpeechViewEvent, StudentSpeechHuiFuCommand>(StudentSpeechViewEvent::RECOVERY);
    commands.map<StudentSpeechViewEvent, StudentSystemBtnClick>(StudentSpeechViewEvent::SYSTEM_BTN_CLICK);
    // Six teacher settings share one command. LYSETTING, ZYSETTING and OPENORCLOSE also exist on
    // the student side, but belong to another event class and reach another command; LIUCHANG,
    // SPPZSET and YYPZSET have rows for the teacher only.
    commands.map<TeachSpeechViewEvent, TeachAudioSettingChange>(TeachSpeechViewEvent::LIUCHANG);
    commands.map<TeachSpeechViewEvent, TeachAudioSettingChange>(TeachSpeechViewEvent::LYSETTING);
    commands.map<TeachSpeechViewEvent, TeachAudioSettingChange>(TeachSpeechViewEvent::OPENORCLOSE);
    commands.map<TeachSpeechViewEvent, TeachAudioSettingChange>(TeachSpeechViewEvent::SPPZSET);
    commands.map<TeachSpeechViewEvent, TeachAudioSettingChange>(TeachSpeechViewEvent::YYPZSET);
    commands.map<TeachSpeechViewEvent, TeachAudioSettingChange>(TeachSpeechViewEvent::ZYSETTING);
    // Closing and recovery are kept apart from the student's commands of the same kind, so edit
    // both where the two dialogs should stay alike.
    commands.map<TeachSpeechViewEvent, TeachSpeechCloseCommand>(TeachSpeechViewEvent::CLOSE);
    commands.map<TeachSpeechViewEvent, TeachSpeechHuiFuCommand>(TeachSpeechViewEvent::RECOVERY);
    commands.map<TeachSpeechViewEvent, TeachSystemBtnClick>(TeachSpeechViewEvent::SYSTEM_BTN_CLICK);
    // The seven popup buttons are split between two commands: chat, magic, ball and barrage go to
    // this one.
    commands.map<GlobalSettingPopupEvent, GlobalSettingBtnClickCommand>(GlobalSettingPopupEvent::CHAT_BTN_CLICK);
    commands.map<GlobalSettingPopupEvent, GlobalSettingBtnClickCommand>(GlobalSettingPopupEvent::MAGIC_BTN_CLICK);
    commands.map<GlobalSettingPopupEvent, GlobalSettingBtnClickCommand>(GlobalSettingPopupEvent::BALL_BTN_CLICK);
    commands.map<GlobalSettingPopupEvent, GlobalSettingBtnClickCommand>(GlobalSettingPopupEvent::BARRAGE_CLICK);
    // Audio, camera and paint go to the second command. As both take the same event class, a new
    // button has to be placed with the command that knows its type.
    commands.map<GlobalSettingPopupEvent, GlobalSettingThreeBtnClickCommand>(GlobalSettingPopupEvent::AUDIO_BTN_CLICK);
    commands.map<GlobalSettingPopupEvent, GlobalSettingThreeBtnClickCommand>(GlobalSettingPopupEvent::CAMERA_BTN_CLICK);
    commands.map<GlobalSettingPopupEvent, GlobalSettingThreeBtnClickCommand>(GlobalSettingPopupEvent::PAINT_BTN_CLICK);
}
// clang-format on

} // namespace velquo
