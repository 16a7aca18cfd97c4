#pragma once

#include "platform/events/Event.h"

#include <QByteArray>
#include <QUrlQuery>

#include <memory>

namespace velquo {

struct HttpVO;

/// The outcome of a download.
struct HttpEvent : Event {
    static constexpr EventType ERROR{"com.velquo.events.http.HttpEvent.error"};

    using Event::Event;

    QByteArray content;
    QUrlQuery urlVariables;
    int sendData = 0;
    /// Set on an error; valid during the dispatch only.
    const HttpVO* failedRequest = nullptr;
};

/// A request to download something.
struct HttpVO {
    QString url;
    /// Added to the query.
    QUrlQuery urlVariables{};
    /// Filled and raised when the download has arrived.
    std::shared_ptr<HttpEvent> completeEvent{};
    /// The caller's token, handed back in that event.
    int sendData = 0;
};

/// Downloads from http and https addresses. A failure raises `HttpEvent::ERROR`.
class IHttpService {
public:
    virtual ~IHttpService() = default;

    virtual void load(HttpVO request) = 0;
    /// Asks again and again, ever sooner, until the "code" of the JSON answer says that the job is done or has failed.
    virtual void load2(HttpVO request) = 0;
};

} // namespace velquo
