/*
 * Carries a login from its parameters to the main screen. `VqLoginCompletedCommand` first has the
 * parameters turned into user and session, then loads the configuration and language files, and
 * continues in `onFilesLoaded` once the loader calls back. There the configuration and texts are
 * applied before the main screen is built, and the connection is started after that.
 * `languageFile_` carries the choice of language across the wait.
 */
#include "app/login/LoginCommands.h"

#include "app/config/ClientConfig.h"
#include "app/config/LanguageUtil.h"
#include "app/content/IResModel.h"
#include "app/launch/LaunchCommands.h"
#include "app/login/LogoutCommands.h"
#include "app/resources/VqResUtils.h"
#include "app/startup/VqBeginView.h"
#include "chat/smiley/SmileyDataHelper.h"
#include "file/model/IFileModel.h"
#include "kxlibrary/core/KxApp.h"
#include "platform/base/Numbers.h"
#include "session/entry/EntryEvents.h"
#include "session/meeting/IMeetingModel.h"
#include "session/setting/ISettingModel.h"
#include "session/user/IUserModel.h"
#include "view/contact/ContactCommands.h"
#include "view/contact/IContectModel.h"
#include "view/main/MainScreen.h"
#include "view/menu/IMenuModel.h"

#include <QRegularExpression>

namespace velquo {
namespace {

constexpr auto CONFIGURATION_FILE = "assets/client_config.xml";
constexpr auto DEFAULT_LANGUAGE_FILE = "assets/lan_cn.xml";

/// The name comes from outside and goes into a path.
QString languageFileOf(const QString& name) {
    // The pattern must match the whole name: "en" gives "assets/lan_en.xml", while "../en",
    // "lan_cn.xml" and an empty name give the default file.
    static const QRegularExpression harmless(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]+"));
    return name.contains(harmless) ? "assets/lan_" + name + ".xml" : DEFAULT_LANGUAGE_FILE;
}

/// Empty when the file could not be loaded.
XmlElement document(const QString& urlOrId) {
    return XmlElement::parse(VqResUtils::getText(urlOrId));
}

// Reads the static fields of `ClientConfig`, so it has to be called after
// `ClientConfig::initData`.
AudioSettingVO configuredVoice() {
    return {.volume = ClientConfig::audioVolume,
            .volume2 = ClientConfig::audioVolume2,
            .isEchoSuppression = ClientConfig::isEchoSuppression,
            .noiseLevel = toInt32(ClientConfig::noiseLevel),
            .quality = toInt32(ClientConfig::quality),
            .fluent = static_cast<double>(ClientConfig::fluent),
            .videoQuality = toInt32(ClientConfig::videoQuality),
            .enhancedOptionMode = ClientConfig::enhancedOptionMode};
}

} // namespace

void VqLoginCommand::execute() {
    // The parameters are left empty on purpose: without a `sessionId`,
    // `Load4InitParametersCommand` chooses the local run and takes the user from the static fields
    // of this class.
    dispatch(VqLoginEvent{VqLoginEvent::LOGIN_COMPLETE, {}});
}

void VqLoginCompletedCommand::execute() {
    // The next line already reads the result, so the handling of this event must be finished when
    // `dispatch` returns.
    dispatch(VqLoginEvent{VqLoginEvent::LOAD4INIT, event().param});
    if (!userModel->userself()) {
        run<OpenPortalCommand>();
        return;
    }
    resModel->setMode(IResModel::AIR_MODE);
    resModel->init();
    languageFile_ = languageFileOf(event().param.value("language_name").toString());
    loadFiles();
}

void VqLoginCompletedCommand::loadFiles() {
    KxApp::loader().loadAssets(KxLoadItemUtil::createURLs({CONFIGURATION_FILE, languageFile_}),
                               strongly(this, &VqLoginCompletedCommand::onFilesLoaded));
}

void VqLoginCompletedCommand::onFilesLoaded() {
    // An unavailable language is replaced by the default one, and both files are requested again.
    // The first comparison keeps this from looping: if the default file is empty too, the login
    // goes on without its texts.
    if (languageFile_ != DEFAULT_LANGUAGE_FILE && VqResUtils::getText(languageFile_).isEmpty()) {
        languageFile_ = DEFAULT_LANGUAGE_FILE;
        loadFiles();
        return;
    }
    applyConfiguration();
    applyTexts();
    // The centre has no ground of its own, so the splash would show through it.
    dispatch(VqLogoRemoveEvent{VqLogoRemoveEvent::REMOVE_LOGO_TO_VIEW});
    buildMainScreen(contextView());
    run<MonitorSystemKeyCommand>();
    run<InitCommand>();
    run<TopContectUpdateCommand>();
}

void VqLoginCompletedCommand::applyConfiguration() {
    ClientConfig::initData(document(CONFIGURATION_FILE));
    // Extends the path in place, so it belongs after `initData` and before `setFilepath`. A path
    // of "files/" and the meeting id "77" give "files/77/".
    ClientConfig::filePath += meetingModel->meetingVO()->meetingId + "/";
    fileModel->setFilepath(ClientConfig::filePath);
    fileModel->setMediapath(ClientConfig::mediaPath);

    // "contact" is an id from the asset list and not a path. If the list lacks it,
    // `VqResUtils::getText` returns an empty text, and an empty document is passed on.
    contectModel->initContects(document("contact"));
    menuModel->initmenus(document("menus"));
    menuModel->setTeacherConfig(ClientConfig::menu_teacher);
    menuModel->setMemberConfig(ClientConfig::menu_member);
    menuModel->setLeaderConfig(ClientConfig::menu_leader);
    settingModel->initAudioSettingConfig(configuredVoice());
}

void VqLoginCompletedCommand::applyTexts() {
    LanguageUtil::initData(document(languageFile_));
    SmileyDataHelper::getInstance().initData(document("smiley"), document("magicSmiley"));
    SmileyDataHelper::getInstance().initSmileyDatas();
}

void InitCommand::execute() {
    dispatch(ConnectServiceEvent{ConnectServiceEvent::CONNECT_SERVICES});
}

} // namespace velquo
