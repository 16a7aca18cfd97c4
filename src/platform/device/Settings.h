#pragma once

#include <QSize>
#include <QString>

#include <stdexcept>

namespace velquo {

/// The kind of device that the client runs on, or stands in for.
enum class DeviceSystem { DESKTOP, ANDROID_PAD, IOS_PAD };

/// A settings file that cannot be used. The message names the line and the key.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// What differs from one installation to the next, read from an INI file at launch.
struct Settings {
    /// The servers of the session that is joined when the launch names none.
    struct TestSession {
        QString server = "127.0.0.1";
        QString conferenceServer = "127.0.0.1";
        QString mediaUrl = "rtmfp://127.0.0.1:7989/VelquoMIC";
        QString cameraUrl = "rtmp://127.0.0.1/CameraDemo/";
        QString cameraLine = "cameraLine01";
        QString chatUrl = "http://127.0.0.1/zt1.5/getSessionChat.php";
        QString contactUrl;
        QString apiUrl = "http://127.0.0.1/admin";
        QString token;
    };

    /// Holds assets/ and the splash pictures.
    QString appFolder = defaultAppFolder();
    /// Scheme and host of the portal, without a final slash.
    QString portalSite;
    /// Empty: no network check.
    QString probeUrl;
    DeviceSystem system = DeviceSystem::DESKTOP;
    /// The size of the stage.
    QSize screen{1024, 768};
    /// "default", "none" or a video file that is played in a loop.
    QString camera = "default";
    /// "default", "none" or a sound file that is played in a loop.
    QString microphone = "default";
    TestSession testSession;

    /// The settings in force. Only the program's start, and tests, write to them.
    static Settings& current();

    /// Reads a settings file; relative paths in it count from its folder. Throws SettingsError.
    static Settings read(const QString& path);
    /// Where the user's own settings file lives.
    static QString standardPath();
    /// The folder "app" beside a program that runs from its build folder, else the installed one.
    static QString defaultAppFolder();
};

} // namespace velquo
