/*
 * Runs downloads side by side, each as an entry of downloads_ with its own request, loader and
 * timer. load fetches once, while load2 marks the entry as polled, so that every answer goes
 * through readPollAnswer and may lead by way of the timer to another fetch. complete and fail take
 * the entry out of the list with forget before they dispatch. A Handle is a list iterator, so it
 * stays valid while other downloads come and go, but not after forget.
 */
#include "session/profile/HttpService.h"

#include "app/log/Logger.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace velquo {
namespace {

enum class JobCode { DONE = 0, QUEUED = 1, RUNNING = 2, FAILED = 3, LOST = 4 };

constexpr auto POLL_WAIT_STEP = 4s;

} // namespace

// The double argument selects the overload that yields a fraction from 0 up to but not including
// 1000, so repeats are far rarer than among a thousand whole numbers.
QString cacheBuster() {
    return numberText(QRandomGenerator::global()->bounded(1000.0));
}

void HttpService::load(HttpVO request) {
    fetch(add(std::move(request)));
}

void HttpService::load2(HttpVO request) {
    const Handle download = add(std::move(request));
    download->isPolled = true;
    download->pollTimer.onTick = {this, [this, download] { pollAgain(download); }};
    fetch(download);
}

HttpService::Handle HttpService::add(HttpVO request) {
    const auto download = downloads_.emplace(downloads_.end());
    download->request = std::move(request);
    return download;
}

void HttpService::fetch(Handle download, const QString& addressSuffix) {
    QString address = download->request.url + addressSuffix;
    // The joining sign depends on what the address already holds: with the variable y=2, "a"
    // becomes "a?y=2" and "a?x=1" becomes "a?x=1&y=2".
    if (const QUrlQuery& variables = download->request.urlVariables; !variables.isEmpty())
        address += (address.contains(u'?') ? "&" : "?") + variables.toString(QUrl::FullyEncoded);
    Logger::log("::" + address);

    const auto completed = [this, download](const QByteArray& content) {
        download->isPolled ? readPollAnswer(download, content) : complete(download, content);
    };
    const auto failed = [this, download](const LoadError& error) {
        Logger::log(concat("HttpService   ioErrorHandler==============>", error.status, error.text));
        fail(download);
    };
    download->loader.load(address, {.completed = {this, completed}, .failed = {this, failed}});
}

void HttpService::readPollAnswer(Handle download, const QByteArray& answer) {
    Logger::log("loader.data  onComplete2:" + Logger::quote(QString::fromUtf8(answer)));
    switch (JobCode{QJsonDocument::fromJson(answer).object().value("code").toInt(-1)}) {
    case JobCode::DONE: return complete(download, "success");
    case JobCode::QUEUED:
    case JobCode::RUNNING:
        // pollWait falls by 4 s with each tick, so the waits are 30, 26, 22, 18, 14, 10, 6 and 2
        // s. After that it is -2 s, and a job still unfinished at the ninth answer, after 128 s of
        // waiting, counts as failed.
        if (download->pollWait <= 0s)
            return fail(download);
        download->pollTimer.setPeriod(download->pollWait);
        return download->pollTimer.start();
    case JobCode::FAILED:
    case JobCode::LOST: return fail(download);
    }
    forget(download);
}

void HttpService::pollAgain(Handle download) {
    // Stopped first, so that no tick comes while the answer is under way; readPollAnswer starts it
    // again if the job needs more time.
    download->pollTimer.stop();
    download->pollWait -= POLL_WAIT_STEP;
    fetch(download, "&random=" + cacheBuster());
}

void HttpService::complete(Handle download, QByteArray content) {
    // The entry is erased here, so download must not be used below. A request without a
    // completeEvent ends without any event.
    const HttpVO request = forget(download);
    if (const auto& outcome = request.completeEvent) {
        outcome->content = std::move(content);
        outcome->urlVariables = request.urlVariables;
        outcome->sendData = request.sendData;
        dispatch(*outcome);
    }
}

void HttpService::fail(Handle download) {
    const HttpVO request = forget(download);
    HttpEvent error{HttpEvent::ERROR};
    // Points to the local copy, since the list entry is already gone; that copy lives until
    // dispatch returns.
    error.failedRequest = &request;
    dispatch(error);
}

HttpVO HttpService::forget(Handle download) {
    HttpVO request = std::move(download->request);
    downloads_.erase(download);
    return request;
}

} // namespace velquo
