/*
 * Reads an INI-like text line by line into a Settings value that starts out with the defaults. The
 * section and the key together, as in "[device] screen", select an entry in a table of
 * assignments, which parses the value and writes the field. A parser throws an error that tells
 * only what is wrong with the value, and read throws it again with the path, line and key in
 * front. The first error ends the reading, so a caller gets a complete value or none. The settings
 * behind current() are not touched by this.
 */
#include "platform/device/Settings.h"

#include "platform/net/Address.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <functional>
#include <map>

namespace velquo {
namespace {

constexpr int MIN_SCREEN_SIDE = 320;
constexpr int MAX_SCREEN_SIDE = 8192;

QString parseWebAddress(const QString& value) {
    if (!webAddress(value))
        throw SettingsError("expected an http or https address");
    return value;
}

QString parseSite(QString value) {
    // A loop, since there may be several final slashes; a value of slashes alone becomes empty and
    // is left to the address check.
    while (value.endsWith(u'/'))
        value.chop(1);
    return parseWebAddress(value);
}

DeviceSystem parseSystem(const QString& value) {
    if (value == u"desktop")
        return DeviceSystem::DESKTOP;
    if (value == u"android")
        return DeviceSystem::ANDROID_PAD;
    if (value == u"ios")
        return DeviceSystem::IOS_PAD;
    throw SettingsError("expected desktop, android or ios");
}

QSize parseScreen(const QString& value) {
    const auto match = QRegularExpression(R"(^(\d+)x(\d+)$)").match(value);
    // Without a match, or with a number too large for an int, toInt gives 0, which the lower limit
    // rejects. A wrong form and a wrong size thus share one error.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // Both limits are inclusive and hold for both sides: 320x8192 passes, while 1024x300 fails
    // since 300 is below 320.
    if (std::min(size.width(), size.height()) < MIN_SCREEN_SIDE ||
        std::max(size.width(), size.height()) > MAX_SCREEN_SIDE)
        throw SettingsError(QString("expected a size such as 1024x768, with sides from %1 to %2")
                                .arg(MIN_SCREEN_SIDE)
                                .arg(MAX_SCREEN_SIDE));
    return size;
}

QString parseFolder(const QString& value, const QDir& base) {
    // QFileInfo ignores the base when the value is an absolute path.
    const QFileInfo folder(base, value);
    if (!folder.isDir())
        throw SettingsError("there is no folder " + folder.filePath());
    return folder.absoluteFilePath();
}

QString parseCaptureSource(const QString& value, const QDir& base) {
    // These words win over files of the same name beside the settings file; such a file can still
    // be given as "./none".
    if (value == u"default" || value == u"none")
        return value;
    const QFileInfo file(base, value);
    if (!file.isFile())
        throw SettingsError("expected default, none or a file, but there is no file " + file.filePath());
    return file.absoluteFilePath();
}

using Assignment = std::function<void(const QString&)>;

// The entries refer to the settings and the base without owning them, so both must outlive the
// table.
std::map<QString, Assignment> assignmentsTo(Settings& settings, const QDir& base) {
    const auto text = [](QString& field) { return [&field](const QString& value) { field = value; }; };
    return {
        {"[app] folder", [&](auto& value) { settings.appFolder = parseFolder(value, base); }},
        {"[portal] site", [&](auto& value) { settings.portalSite = parseSite(value); }},
        {"[network] probe_url", [&](auto& value) { settings.probeUrl = parseWebAddress(value); }},
        {"[device] system", [&](auto& value) { settings.system = parseSystem(value); }},
        {"[device] screen", [&](auto& value) { settings.screen = parseScreen(value); }},
        {"[device] camera", [&](auto& value) { settings.camera = parseCaptureSource(value, base); }},
        {"[device] microphone", [&](auto& value) { settings.microphone = parseCaptureSource(value, base); }},
        {"[test_session] server", text(settings.testSession.server)},
        {"[test_session] conference_server", text(settings.testSession.conferenceServer)},
        {"[test_session] media_url", text(settings.testSession.mediaUrl)},
        {"[test_session] camera_url", text(settings.testSession.cameraUrl)},
        {"[test_session] camera_line", text(settings.testSession.cameraLine)},
        {"[test_session] chat_url", text(settings.testSession.chatUrl)},
        {"[test_session] contact_url", text(settings.testSession.contactUrl)},
        {"[test_session] api_url", text(settings.testSession.apiUrl)},
        {"[test_session] token", text(settings.testSession.token)},
    };
}

/// An empty value keeps the default.
void assign(const std::map<QString, Assignment>& assignments, const QString& key, const QString& value) {
    // The key is looked up before the value is examined, so an unknown key is an error even when
    // its value is empty.
    const auto assignment = assignments.find(key);
    if (assignment == assignments.end())
        throw SettingsError("unknown key");
    // When a key occurs twice, the last value that is not empty counts.
    if (!value.isEmpty())
        assignment->second(value);
}

} // namespace

Settings& Settings::current() {
    static Settings settings;
    return settings;
}

// Not QSettings: it takes commas, semicolons and backslashes in addresses and tokens for syntax, and names no line.
Settings Settings::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(path + ": " + file.errorString());

    Settings settings;
    const QDir base = QFileInfo(path).absoluteDir();
    const auto assignments = assignmentsTo(settings, base);
    QString section;
    // Counting in the loop header includes the lines that `continue` skips, so an error names the
    // line as an editor numbers it.
    for (int number = 1; !file.atEnd(); ++number) {
        // Trimming also removes the line break, without which the test for a final bracket would
        // fail.
        const QString line = QString::fromUtf8(file.readLine()).remove(QChar::ByteOrderMark).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // The brackets stay, as the keys of the table have them. An unknown section is noticed
            // only at the first key below it.
            section = line;
            continue;
        }
        const QString place = path + ":" + QString::number(number) + ": ";
        if (!line.contains(u'='))
            throw SettingsError(place + "expected [section] or key=value");
        // Only the first "=" divides: "token = a=b" below "[test_session]" gives the key
        // "[test_session] token" and the value "a=b". A key above the first section starts with a
        // space here and so is unknown.
        const QString key = section + " " + line.section(u'=', 0, 0).trimmed();
        try {
            assign(assignments, key, line.section(u'=', 1).trimmed());
        } catch (const SettingsError& error) {
            throw SettingsError(place + key + ": " + error.what());
        }
    }
    return settings;
}

QString Settings::standardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/velquo-pad/settings.ini";
}

QString Settings::defaultAppFolder() {
    // Qt needs the application object to tell this folder. As the default of appFolder calls this,
    // the object must exist before any Settings is made, also before the first call of current().
    const QDir programs(QCoreApplication::applicationDirPath());
    // For a program in /usr/bin without "app" beside it, this gives /usr/share/velquo-pad.
    return QDir::cleanPath(programs.filePath(programs.exists("app") ? "app" : "../share/velquo-pad"));
}

} // namespace velquo
