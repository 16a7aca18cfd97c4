/*
 * Launches the client program from a temporary folder that ties it to a given lesson. The copy of
 * the app folder and the settings file have to be complete before the process starts, so the
 * constructor prepares them in that order and passes the settings' path as an argument. The folder
 * is declared before the process, and so it is removed after the process object is gone.
 */
#include "rehearsal/lesson/Pad.h"

#include "platform/base/Concat.h"
#include "rehearsal/Files.h"

#include <QRegularExpression>

#include <unistd.h>

#include <filesystem>

namespace velquo::rehearsal {

Pad::Pad(const Lesson& lesson, const QString& buildFolder, const Options& options) {
    prepareAppFolder(lesson, buildFolder + "/app");
    QStringList arguments{"--settings", writeSettings(lesson, options)};
    if (!options.viaPortal)
        arguments.append(lesson.launchAddress(options.userId));

    QProcessEnvironment environment = options.environment;
    // Chromium, on which Qt WebEngine is built, refuses to run as root with its sandbox on.
    if (geteuid() == 0)
        environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    process_.setProcessEnvironment(environment);
    // The caller's plain reads, such as readAll() and skip(), then act on the log instead of the
    // standard output.
    process_.setReadChannel(QProcess::StandardError);
    process_.start(buildFolder + "/velquo-pad", arguments);
    if (!process_.waitForStarted())
        throw std::runtime_error("Cannot start " + process_.program().toStdString());
}

void Pad::prepareAppFolder(const Lesson& lesson, const QString& builtAppFolder) const {
    std::filesystem::copy(builtAppFolder.toStdString(), folder_.filePath("app").toStdString(),
                          std::filesystem::copy_options::recursive);

    const QString path = folder_.filePath("app/assets/client_config.xml");
    QString configuration = readFile(path);
    // The pattern matches what follows an opening tag up to the next "<", so the tags stay and
    // just the address between them changes.
    for (const auto& [element, webFolder] :
         {std::pair{"fileUrl", Lesson::FILES}, {"mediaUrl", Lesson::MEDIA}, {"userprofileLoad", Lesson::PROFILES}})
        configuration.replace(QRegularExpression{concat("(?<=<", element, ">)[^<]*")}, lesson.nginx.httpUrl(webFolder));
    writeFile(path, configuration.toUtf8());

    // A launch by address always reads the Chinese file.
    if (lesson.language() == Language::ENGLISH)
        writeFile(folder_.filePath("app/assets/lan_cn.xml"), readFile(folder_.filePath("app/assets/lan_en.xml")));
}

QString Pad::writeSettings(const Lesson& lesson, const Options& options) const {
    const QSize screen = screenOf(options.sizeClass);
    QString settings = concat("[app]\nfolder=app\n[portal]\nsite=", lesson.nginx.httpUrl(),
                              "\n[device]\nscreen=", screen.width(), "x", screen.height(), "\n");
    if (!options.ownDevices) {
        Performer::recordVideo(character(options.userId).looks, folder_.filePath("camera.flv"));
        settings += "camera=camera.flv\n";
    }
    // The silent file is left out if either option asks for the real microphone, while
    // ownMicrophone alone keeps the drawn camera.
    if (!options.ownDevices && !options.ownMicrophone) {
        runFfmpeg("-f lavfi -i anullsrc=r=16000:cl=mono -t 2", folder_.filePath("microphone.wav"));
        settings += "microphone=microphone.wav\n";
    }

    const QString path = folder_.filePath("settings.ini");
    writeFile(path, settings.toUtf8());
    return path;
}

} // namespace velquo::rehearsal
