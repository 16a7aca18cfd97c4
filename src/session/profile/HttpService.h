#pragma once

#include "platform/net/UrlLoader.h"
#include "platform/time/Timer.h"
#include "platform/wiring/Actor.h"
#include "session/profile/IHttpService.h"

#include <list>

namespace velquo {

/// Gives each request a loader of its own.
class HttpService final : public Actor, public IHttpService {
public:
    void load(HttpVO request) override;
    void load2(HttpVO request) override;

private:
    struct Download {
        HttpVO request;
        bool isPolled = false;
        std::chrono::milliseconds pollWait = 30s;
        UrlLoader loader;
        Timer pollTimer;
    };
    using Handle = std::list<Download>::iterator;

    Handle add(HttpVO request);
    void fetch(Handle download, const QString& addressSuffix = {});
    void readPollAnswer(Handle download, const QByteArray& answer);
    void pollAgain(Handle download);
    void complete(Handle download, QByteArray content);
    void fail(Handle download);
    HttpVO forget(Handle download);

    std::list<Download> downloads_;
};

/// A number to add to an address so that no cache on the way answers it.
[[nodiscard]] QString cacheBuster();

} // namespace velquo
