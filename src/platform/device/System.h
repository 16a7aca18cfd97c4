#pragma once

#include "platform/base/Callback.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace velquo {

/// The operating system, as far as the application deals with it. The program makes a
/// DesktopSystem, tests make one that records what was asked of it.
class System : public Object {
public:
    /// The system that was made last; without one, a system that does nothing.
    static System& current();

    System();
    ~System() override;

    /// Hands the launch arguments to the listener, once and in a later turn. They wait for it.
    void awaitInvocation(Callback<const QStringList&> listener);
    void invoke(QStringList arguments);

    /// The listener runs whenever the application loses the focus or goes to the background.
    void watchDeactivation(Callback<> listener);
    void deactivate();

    /// Opens an address in the user's browser. Returns false, and does nothing, when it has none of the schemes.
    bool openInBrowser(const QString& address, std::initializer_list<QStringView> schemes = {u"http", u"https"});

    /// Asks the user where to save an http or https address, and downloads it there. Only a refusal is reported.
    virtual void download(const QString& /*address*/, const QString& /*suggestedName*/, Callback<> /*cancelled*/) {}

    /// Ends the application once the running handler has returned.
    virtual void exit(int /*status*/ = 0) {}
    /// Keeps the screen from going to sleep for as long as the application runs.
    virtual void keepAwake() {}
    virtual void openSoundSettings() {}
    /// Hands the memory that the process has freed back to the system.
    virtual void reclaimMemory() {}

    /// Whether the application is embedded in a web page whose functions it can call.
    virtual bool hasHostPage() const { return false; }
    virtual void callHostPage(const QString& /*function*/) {}

protected:
    virtual void browse(const QUrl& /*url*/) {}

private:
    void deliverInvocation();

    System* previous_;
    std::optional<QStringList> arguments_;
    Callback<const QStringList&> invocationListener_;
    Callback<> deactivationListener_;
};

} // namespace velquo
