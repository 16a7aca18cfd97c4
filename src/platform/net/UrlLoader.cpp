#include "platform/net/UrlLoader.h"

#include "platform/device/Settings.h"
#include "platform/events/EventLoop.h"
#include "platform/net/Address.h"
#include "platform/time/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace velquo {
namespace {

/// A transfer that brings less than a kilobyte a second for this long has stalled, and fails. A mere trickle of bytes
/// does not keep it alive, or one slow host would hold up whoever waits for it for as long as it likes.
constexpr auto STALL_PERIOD = 30s;
constexpr qint64 STALL_BYTES = 1000 * 30;
constexpr int FIRST_ERROR_STATUS = 400;

QNetworkAccessManager& network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = std::make_unique<QNetworkAccessManager>(QCoreApplication::instance()).release();
    return *manager;
}

/// Qt complains when a reply fails twice, and being cut short counts as a failure. So a reply that has failed may
/// finish, and any other is destroyed before a failure that is on its way can reach it.
void drop(std::unique_ptr<QNetworkReply> reply) {
    if (reply->isRunning() && reply->error() != QNetworkReply::NoError) {
        QNetworkReply* const failed = reply.release();
        QObject::connect(failed, &QNetworkReply::finished, failed, &QObject::deleteLater);
    }
}

} // namespace

/// One load, from the network or from the application folder.
class UrlLoader::Transfer : public QObject {
public:
    explicit Transfer(Handlers handlers) : handlers_(std::move(handlers)) {}

    bool isRunning() const { return running_; }

    void fetch(const QString& address) {
        const auto url = webAddress(address);
        if (!url) {
            later([this, address] { fail({.text = "Not an http or https address: " + address}); });
            return;
        }
        reply_ = network().get(QNetworkRequest(*url));
        watchFrom(0);
        connect(reply_, &QNetworkReply::downloadProgress, this, &Transfer::onProgress, Qt::QueuedConnection);
        connect(reply_, &QNetworkReply::readyRead, this, &Transfer::onArrival, Qt::QueuedConnection);
        connect(reply_, &QNetworkReply::finished, this, &Transfer::onFinished, Qt::QueuedConnection);
    }

    void readAppFile(const QString& path) {
        later([this, path] {
            const QString relative = QDir::cleanPath(path.section(u'?', 0, 0));
            if (QDir::isAbsolutePath(relative) || relative.section(u'/', 0, 0) == u"..") {
                fail({.text = "Not inside the application's folder: " + path});
                return;
            }
            QFile file(QDir(Settings::current().appFolder).filePath(relative));
            if (file.open(QIODevice::ReadOnly))
                complete(file.readAll());
            else
                fail({.text = file.fileName() + ": " + file.errorString()});
        });
    }

    /// The transfer may be in the middle of a report, so the event loop disposes of it.
    static void retire(std::unique_ptr<Transfer> transfer) {
        Transfer& self = *transfer.release();
        self.end();
        self.setParent(QCoreApplication::instance());
        self.deleteLater();
    }

private:
    template <typename Work>
    void later(Work work) {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    }

    /// The transfer must bring `STALL_BYTES` more within `STALL_PERIOD` from now.
    void watchFrom(qint64 received) {
        watchedBytes_ = received;
        stallLimit_.setIn(STALL_PERIOD);
    }

    void onProgress(qint64 received, qint64 total) {
        if (std::max(received, total) > MAX_BYTES)
            fail({.text = "The resource is too large"});
    }

    /// Qt's progress comes at most ten times a second, and leaves the last bytes of a burst unreported until more
    /// come; so what has arrived is counted here, where every arrival is told.
    void onArrival() {
        if (!reply_)
            return;
        const qint64 received = reply_->bytesAvailable();
        if (received - watchedBytes_ >= STALL_BYTES)
            watchFrom(received);
        if (const qint64 total = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(); total > 0)
            guarded([&, handler = handlers_.progressed] {
                handler(static_cast<double>(received) / static_cast<double>(total));
            });
    }

    void onFinished() {
        if (!reply_)
            return;
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= FIRST_ERROR_STATUS)
            fail({.status = status, .text = reply_->errorString()});
        else if (reply_->error() != QNetworkReply::NoError)
            fail({.text = reply_->errorString()});
        else
            complete(reply_->readAll());
    }

    void complete(const QByteArray& bytes) {
        guarded([&] { end().completed(bytes); });
    }

    void fail(const LoadError& error) {
        guarded([&] { end().failed(error); });
    }

    /// Gives up the handlers, so that only the first outcome is reported.
    Handlers end() {
        running_ = false;
        stallLimit_.cancel();
        if (const QPointer<QNetworkReply> reply = std::exchange(reply_, nullptr)) {
            reply->disconnect(this);
            drop(std::unique_ptr<QNetworkReply>(reply));
        }
        return std::exchange(handlers_, {});
    }

    Handlers handlers_;
    QPointer<QNetworkReply> reply_;
    bool running_ = true;
    Alarm stallLimit_{[this] { fail({.text = "The transfer has stalled"}); }};
    qint64 watchedBytes_ = 0;
};

UrlLoader::UrlLoader() = default;

UrlLoader::~UrlLoader() {
    close();
}

void UrlLoader::load(const QString& address, Handlers handlers) {
    close();
    transfer_ = std::make_unique<Transfer>(std::move(handlers));
    transfer_->fetch(address);
}

void UrlLoader::loadAppFile(const QString& path, Handlers handlers) {
    close();
    transfer_ = std::make_unique<Transfer>(std::move(handlers));
    transfer_->readAppFile(path);
}

void UrlLoader::close() {
    if (transfer_)
        Transfer::retire(std::move(transfer_));
}

bool UrlLoader::isLoading() const {
    return transfer_ && transfer_->isRunning();
}

} // namespace velquo
