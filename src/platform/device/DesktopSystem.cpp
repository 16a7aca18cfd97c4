#include "platform/device/DesktopSystem.h"

#include "platform/base/Log.h"
#include "platform/device/FileDownload.h"
#include "platform/events/EventLoop.h"
#include "platform/media/threads/Worker.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QIcon>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>

#include <malloc.h>

namespace velquo {

DesktopSystem::DesktopSystem(int& argc, char** argv) {
    // glibc gives each new thread an arena of its own, up to eight a core, and keeps what is freed in it. Streams,
    // decoders and pools start and end threads all through a class, so an hour's lesson would hold hundreds of
    // megabytes that it has freed. Two arenas, the application thread's and one that all workers share, hold a class
    // at its heap's level. It must be set before the first thread, hence before Qt.
    mallopt(M_ARENA_MAX, 2);
    // A pixel of the stage is a pixel of the screen; large screens have a size class of their own.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    application_ = std::make_unique<QApplication>(argc, argv);
    // The pool decodes pictures, and Qt spreads the conversion and scaling of large ones over it. Left alone, it starts
    // and ends up to a thread a core all through a class; a pad has a few cores, and four threads that live as long as
    // the program serve it.
    QThreadPool::globalInstance()->setMaxThreadCount(std::min(QThread::idealThreadCount(), 4));
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    QApplication::setApplicationName("velquo-pad");
    QApplication::setDesktopFileName("velquo-pad");
    QObject::connect(application_.get(), &QApplication::applicationStateChanged, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            guarded([this] { deactivate(); });
    });
}

DesktopSystem::~DesktopSystem() {
    // What the client has dropped since the event loop ended.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DesktopSystem::setIcon(const QString& path) {
    QApplication::setWindowIcon(QIcon(path));
}

int DesktopSystem::run() {
    return QApplication::exec();
}

void DesktopSystem::exit(int status) {
    post([status] { QApplication::exit(status); });
}

void DesktopSystem::keepAwake() {
    // The desktop lifts the request when the process leaves the session bus. Reaching the bus may take a while, and a
    // bus that hangs holds the thread for good: it is one of its own, not one of the picture pool's few.
    keepingAwake_ =
        std::make_unique<Worker>("keep awake", [name = QApplication::applicationName()](const std::stop_token&) {
            const QString service = "org.freedesktop.ScreenSaver";
            auto request = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
            QDBusConnection::sessionBus().send(request << name << QString("In class"));
        });
}

void DesktopSystem::openSoundSettings() {
    const QList<QStringList> panels{
        {"pavucontrol", "--tab=4"}, {"gnome-control-center", "sound"}, {"systemsettings", "kcm_pulseaudio"}};
    for (const QStringList& panel : panels) {
        const QString program = QStandardPaths::findExecutable(panel.first());
        if (!program.isEmpty() && QProcess::startDetached(program, panel.mid(1)))
            return;
    }
    writeLog("This desktop has no panel of sound settings");
}

void DesktopSystem::download(const QString& address, const QString& suggestedName, Callback<> cancelled) {
    download_ = std::make_unique<FileDownload>(address, suggestedName, std::move(cancelled));
}

void DesktopSystem::reclaimMemory() {
    // Later, since the running handler still holds most of what has just been dropped.
    post([] { malloc_trim(0); });
}

void DesktopSystem::browse(const QUrl& url) {
    if (!QDesktopServices::openUrl(url))
        writeLog("No browser could open " + url.toDisplayString(QUrl::RemoveQuery));
}

} // namespace velquo
