/*
 * Follows a user into a class and out again, starting from a launch address or from the JSON that
 * the portal hands over as its page title. The tests boot the client, invoke it with or without an
 * address, and then read the session record, the user and the menus from the models. Several of
 * them leave and enter again, because values, listeners and views of an earlier class must not
 * reach the next one. Settings and replaced files are put in place before the client boots.
 */
#include "app/config/ClientConfig.h"
#include "app/config/LanguageUtil.h"
#include "app/startup/Main.h"
#include "app/startup/VqBeginView.h"
#include "platform/base/BoundedCache.h"
#include "platform/base/Caches.h"
#include "session/alert/AlertEvent.h"
#include "session/entry/EntryEvents.h"
#include "session/meeting/IMeetingModel.h"
#include "session/setting/ISettingModel.h"
#include "session/user/IUserModel.h"
#include "support/ClientTest.h"
#include "support/LogCapture.h"
#include "view/menu/IMenuModel.h"

#include <QJsonDocument>

namespace velquo::test {
namespace {

using testing::ElementsAre;
using testing::Field;

class LoginTest : public ClientTest {
protected:
    // Without an argument the client turns to the portal instead of connecting.
    void openPortal() {
        boot();
        invoke({});
    }

    /// Leaves the running class, if any, and lets the portal hand over these parameters.
    void logInFromPortal(QJsonObject parameters) {
        // The first call in a test opens the portal. Later calls, as in a loop over cases, first
        // leave the class that the previous case entered.
        if (root)
            logOut();
        else
            openPortal();
        // Recording starts before the title is handed over, so the event cannot slip by unseen.
        const auto& connects = record(ConnectServiceEvent::CONNECT_SERVICES);
        parameters["action"] = "login";
        portal.finishLoading(QJsonDocument(parameters).toJson(QJsonDocument::Compact));
        ASSERT_TRUE(waitUntil([&] { return !connects.empty(); }));
    }

    // Dereferences without a check, so it may only be used once a login has filled the model.
    const MeetingVO& session() const { return *model<IMeetingModel>().meetingVO(); }
    // Outside a class userself() is null. Tests that expect no user must ask the model instead of
    // calling this.
    const UserVO& self() const { return *model<IUserModel>().userself()->uservo(); }
};

TEST_F(LoginTest, ALaunchAddressFillsTheSessionRecordAndStartsConnecting) {
    const LogCapture log;
    boot();
    const auto& connects = record(ConnectServiceEvent::CONNECT_SERVICES);
    // A value runs from the first "=" to the next "&", so the token keeps its closing "=" and the
    // audio address its "?key=1". The empty pair and the bare "flag" must not disturb the pairs
    // around them.
    invoke({"lumoapp://sessionId=77&user_id=5&role=1&token=S3CR3T=&topTitle=%E5%8C%96%E5%AD%A6&nick_name=a%20b&&flag"
            "&msg_sessionMaxClients=http://host/full?token=S3CR3T="
            "&remote_url=host&remote_port=81&audioFMS_url=rtmp://host/live?key=1&confMMaxSeat=3&language_name=en"});

    EXPECT_EQ(connects.size(), 1U);
    EXPECT_TRUE(find<VqBeginView>());
    EXPECT_EQ(portal.viewCount(), 0U);
    EXPECT_EQ(session().meetingName, "77");
    EXPECT_EQ(session().topTitle, "化学");
    EXPECT_EQ(session().token, "S3CR3T=");
    EXPECT_EQ(session().audioFMS_url, "rtmp://host/live?key=1");
    EXPECT_EQ(session().chatUrl, "http://host:81/getSessionChat.php");
    // The seat count and the language of the address are not taken over: it gives 3 and "en", yet
    // 100 and "cn" are expected.
    EXPECT_EQ(session().maxSeats, 100);
    EXPECT_EQ(session().language, "cn");
    // The address names no times, so the class is given a length of 36,000,000 ms, which is ten
    // hours.
    EXPECT_EQ(session().meetingEndTime.toLongLong() - session().meetingStartTime.toLongLong(), 36'000'000);
    EXPECT_TRUE(session().msg_review.startsWith(PORTAL_SITE) && session().msg_review.endsWith("sessionId=77"));
    EXPECT_EQ(self().userId, 5);
    EXPECT_EQ(self().role, UserRoleType::MEMBER);
    // Unlike the title above, the nickname stays percent-encoded.
    EXPECT_EQ(self().nickName, "a%20b");

    EXPECT_TRUE(log.contains("Arguments: lumoapp://sessionId=77") && log.contains("meetingName:77"));
    // The token occurs twice in the address, once by itself and once inside another parameter's
    // address. Neither may show, although the arguments are logged.
    EXPECT_FALSE(log.contains("S3CR3T"));
}

TEST_F(LoginTest, TheConfigurationReachesTheModelsAnewAtEachLogin) {
    configure("fileUrl", "http://files.test/");
    launch();
    logOut();
    logInAgain({.parameters = "sessionId=78"});

    // The path ends in the session of the second login, 78, so it was worked out again and not
    // kept from the first.
    EXPECT_EQ(ClientConfig::filePath, "http://files.test/78/");
    EXPECT_EQ(model<ISettingModel>().newAudioSetting()->noiseLevel, -20);

    const auto named = [](const char* name) { return Field(&MenuVO::name, name); };
    const IMenuModel& menus = model<IMenuModel>();
    // ElementsAre wants exactly these entries in this order, so menus added a second time at the
    // second login would fail here.
    EXPECT_THAT(menus.getMenusByRole(UserRoleType::AUDITOR), ElementsAre(named("截图"), named("举手")));
    EXPECT_THAT(menus.getMenusByRole(UserRoleType::TECH_SUPPORT).front(), named("随机点名"));
    EXPECT_THAT(menus.getMenusByRole(UserRoleType::EMBED_GUEST), ElementsAre());
    EXPECT_THAT(menus.getLeadMenus(), ElementsAre(named("截图")));
}

// A cache type of the test's own, so nothing else in the client can fill or empty it by key.
struct Measured : BoundedCache<int, double> {
    Measured() : BoundedCache{100} {}
};

TEST_F(LoginTest, LeavingAClassEmptiesTheCaches) {
    launch();
    Caches::current().get<Measured>().insert(1, 2.5, 8);
    logOut();
    EXPECT_FALSE(Caches::current().get<Measured>().find(1));
}

TEST_F(LoginTest, ThePortalsNumbersAreReadAsTextsAndSecondsAsMilliseconds) {
    // Numbers and texts are mixed on purpose: the id arrives as a number and the port as a text.
    // The start time 1441708200 becomes "1441708200000", while "123" stays as it is. The keys of
    // both times must keep this spelling.
    logInFromPortal({{"sessionId", 1234567},
                     {"user_id", "0"},
                     {"role", 6},
                     {"remote_port", "8088"},
                     {"seesionStartTime", 1441708200},
                     {"seesionEndTime", "123"}});

    EXPECT_EQ(session().meetingId, "1234567");
    EXPECT_EQ(session().remote_port, 8088);
    EXPECT_EQ(session().meetingStartTime, "1441708200000");
    EXPECT_EQ(session().meetingEndTime, "123");
    EXPECT_EQ(self().role, UserRoleType::VIP_GUEST);
}

TEST_F(LoginTest, ATitleIsDecodedUnlessItIsBrokenOrEmpty) {
    // "%20" is decoded but "+" is kept. A lone "%" leaves the whole text as given, and so does
    // "%E5%8C", which holds two bytes of a three-byte UTF-8 character. An empty title falls back
    // to the session's name.
    const std::pair<QString, QString> cases[]{
        {"a%20b+c", "a b+c"}, {"100% %20", "100% %20"}, {"%E5%8C", "%E5%8C"}, {"", "name"}};
    for (const auto& [given, expected] : cases) {
        logInFromPortal({{"sessionId", 1}, {"sessionName", "name"}, {"topTitle", given}});
        EXPECT_EQ(session().topTitle, expected);
    }
}

TEST_F(LoginTest, ALanguageThatIsAbsentUnknownOrAPathIsChinese) {
    // Plants a text 4 that would give itself away if the language name were followed as a path.
    replaceAppFile("assets/secret.xml", R"(<language><content id="4" str="secret"/></language>)");
    // An undefined value leaves the key out of the JSON object. The case before it is English, so
    // the default must also replace the language of the previous login.
    const std::pair<QJsonValue, QString> cases[]{
        {"en", "Send"}, {QJsonValue::Undefined, "发送"}, {"fr", "发送"}, {"x/../secret", "发送"}};
    for (const auto& [name, expected] : cases) {
        logInFromPortal({{"sessionId", 1}, {"language_name", name}});
        EXPECT_EQ(LanguageUtil::getText(4), expected);
    }
}

TEST_F(LoginTest, WithoutAUserIdTheUserIsAGuest) {
    // No name is handed over either, so both names below are made from the role's name and a
    // number.
    logInFromPortal({{"sessionId", 1}, {"user_id", 0}, {"role", 0}});
    EXPECT_EQ(self().role, UserRoleType::EMBED_GUEST);
    EXPECT_EQ(self().userName, "EMBED_GUEST8");
    EXPECT_EQ(self().nickName, "EMBED_GUEST0");
}

TEST_F(LoginTest, WithoutASessionIdTheTestSessionOfTheSettingsIsJoined) {
    Settings::current().testSession.server = "test.server";
    Settings::current().testSession.token = "test token";
    boot();
    // The "?" makes the first key "?sessionId", so the address counts as having no session id. Its
    // role=1 is dropped as well: the user becomes TEACHER, not MEMBER.
    invoke({"lumoapp://?sessionId=77&user_id=5&role=1"});

    EXPECT_EQ(session().meetingId, "0");
    EXPECT_EQ(session().remote_url, "test.server");
    EXPECT_EQ(session().token, "test token");
    EXPECT_EQ(self().role, UserRoleType::TEACHER);
    EXPECT_EQ(self().userName, "0");
}

TEST_F(LoginTest, AnArgumentThatIsNoLaunchAddressOpensThePortal) {
    boot();
    invoke({"https://school.example/?sessionId=77"});
    EXPECT_EQ(portal.requests.size(), 1);
}

TEST_F(LoginTest, AnUnknownRoleReturnsToThePortalWhichThenStillWorks) {
    // The unknown role 5 sends the client to the portal, which is the first request. The role 99
    // from the portal causes the second, in the same web view.
    launch({.parameters = "role=5"});
    EXPECT_EQ(portal.requests.size(), 1);
    portal.finishLoading(R"({"action":"login","sessionId":1,"user_id":2,"role":99})");
    EXPECT_EQ(portal.requests.size(), 2);
    EXPECT_EQ(portal.viewCount(), 1U);
    EXPECT_FALSE(model<IUserModel>().userself());

    logInAgain();
    EXPECT_EQ(self().userId, 5);
}

TEST_F(LoginTest, OtherTitlesDoNothingAndNoTitleDisturbsAClass) {
    openPortal();
    // The leading space counts: a JSON parser would skip it, but this title must still be ignored.
    // The others are plain text, cut-off JSON, an unknown action, an array and nothing.
    for (const char* title :
         {"Sign in", R"({"action":"login")", R"({"action":"dance"})", R"( {"action":"init"})", "[]", ""})
        portal.finishLoading(title);
    EXPECT_TRUE(portal.viewport().isEmpty());
    EXPECT_FALSE(model<IUserModel>().userself());

    portal.finishLoading(R"({"action":"init"})");
    logInAgain();
    const int views = root->numChildren();
    // During a class a login for another user must change neither the views nor the user.
    portal.finishLoading(R"({"action":"login","sessionId":2,"user_id":9,"role":1})");
    portal.finishLoading(R"({"action":"init"})");
    settle();
    EXPECT_TRUE(portal.viewport().isEmpty());
    EXPECT_EQ(root->numChildren(), views);
    EXPECT_EQ(self().userId, 5);
}

TEST_F(LoginTest, BackAsksOnceInEachClassAndNotBetweenClasses) {
    launch();
    auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    // ENTER must raise no alert, so the single alert counted below belongs to BACK.
    pressKey(KeyEvent::ENTER);
    pressKey(KeyEvent::BACK);
    ASSERT_EQ(alerts.size(), 1U);
    // The second button stays in the class, the first one, used further down, leaves it.
    alerts[0].vo.typeArr.at(1).callBack();
    EXPECT_TRUE(model<IUserModel>().userself());

    pressKey(KeyEvent::BACK);
    alerts.at(1).vo.typeArr.at(0).callBack();
    // No class is running now, so the count stays at two.
    pressKey(KeyEvent::BACK);
    EXPECT_EQ(alerts.size(), 2U);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(model<IUserModel>().getMeetingUserNum(), 0);
    EXPECT_EQ(context().mediatorMap().mediatorCount(), 0U);

    logInAgain();
    logOut();
    logInAgain({.userId = 6});
    // Two more logins have passed. A key listener left over from an earlier class would raise more
    // than one alert here.
    pressKey(KeyEvent::BACK);
    EXPECT_EQ(alerts.size(), 3U);
    EXPECT_EQ(self().userId, 6);
    EXPECT_EQ(portal.viewCount(), 1U);
}

TEST_F(LoginTest, WithoutAPortalLeavingTheClassEndsTheProgram) {
    // Must be cleared before the launch. With no portal to go back to, leaving the class ends with
    // exit status 0.
    Settings::current().portalSite.clear();
    launch();
    logOut();
    EXPECT_EQ(system.exitStatus, 0);
}

} // namespace
} // namespace velquo::test
