#pragma once

#include "platform/base/Caches.h"
#include "platform/device/System.h"

#include <memory>

class QApplication;

namespace velquo {

class FileDownload;
class Worker;

/// A Linux desktop, and the event loop of the program that runs on it.
class DesktopSystem final : public System {
public:
    /// Connects to the display. The arguments must outlive the system.
    DesktopSystem(int& argc, char** argv);
    ~DesktopSystem() override;

    /// Gives the program's windows the picture in that file as their icon.
    void setIcon(const QString& path);

    /// Runs until `exit` is called or the window is closed. Gives the exit status.
    int run();

    void exit(int status) override;
    void keepAwake() override;
    void openSoundSettings() override;
    void download(const QString& address, const QString& suggestedName, Callback<> cancelled) override;
    void reclaimMemory() override;

private:
    void browse(const QUrl& url) override;

    std::unique_ptr<QApplication> application_;
    /// Ends before the application, since what it keeps may hold fonts.
    Caches caches_;
    std::unique_ptr<FileDownload> download_;
    std::unique_ptr<Worker> keepingAwake_;
};

} // namespace velquo
