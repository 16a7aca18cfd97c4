/*
 * Overrides System calls with ones that store their arguments, set a flag or count, so a test can
 * run code that would exit or open a browser and then read the fields. The test sets
 * hostPagePresent itself; the overrides write the other fields.
 */
#pragma once

#include "platform/device/System.h"

namespace velquo::test {

/// While it lives, `System::current()` does nothing but note what was asked of it.
struct RecordingSystem : System {
    /// The addresses opened in the browser, encoded.
    QStringList browsed;
    // Empty until exit is called, which tells status 0 from no exit. The override returns, so the
    // caller's code runs on.
    std::optional<int> exitStatus;
    bool keptAwake = false;
    int soundSettingsOpened = 0;
    int memoryReclaims = 0;
    bool hostPagePresent = false;
    QStringList hostPageCalls;
    struct {
        QString address;
        QString suggestedName;
        Callback<> cancel;
    } lastDownload;

    void exit(int status) override { exitStatus = status; }
    void keepAwake() override { keptAwake = true; }
    void openSoundSettings() override { ++soundSettingsOpened; }
    void reclaimMemory() override { ++memoryReclaims; }
    bool hasHostPage() const override { return hostPagePresent; }
    void callHostPage(const QString& function) override { hostPageCalls.append(function); }
    // Only the latest download is kept; a test can call the stored callback to play a
    // cancellation.
    void download(const QString& address, const QString& suggestedName, Callback<> cancelled) override {
        lastDownload = {address, suggestedName, std::move(cancelled)};
    }
    void browse(const QUrl& url) override { browsed.append(url.toString(QUrl::FullyEncoded)); }
};

} // namespace velquo::test
