#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace velquo::rehearsal {

/// A loopback port on which nothing listens at the moment.
int freePort();

/// A private nginx on free loopback ports: a web server over a folder, and a live RTMP server. It runs from its
/// construction to its destruction, and never outlives this process. Throws std::runtime_error if it cannot start.
class Nginx {
public:
    struct Options {
        QStringList rtmpApplications{"live", "VelquoMIC"};
        /// Further directives for the web server's `server` block.
        QString httpDirectives{};
        /// Further directives for the RTMP server's `server` block.
        QString rtmpDirectives{};
    };

    Nginx();
    explicit Nginx(Options options);
    ~Nginx();

    /// Ends the server, which drops its connections.
    void stop();
    /// Starts a stopped server again, on the same ports and with the same files.
    void start();
    /// Freezes the server with its connections open, as a stalled network would, and thaws it.
    void suspend();
    void resume();

    int httpPort() const { return httpPort_; }
    int rtmpPort() const { return rtmpPort_; }
    /// "http://127.0.0.1:PORT" followed by the path, which starts with a slash.
    QString httpUrl(const QString& path = {}) const;
    QString rtmpUrl(const QString& application = "live") const;

    /// The folder that the web server serves. A request for a folder gets its "index.html".
    QString webFolder() const;
    /// Writes a file into the web folder, making its folders, and returns its address.
    QString serve(const QString& path, const QByteArray& content) const;
    /// The path and query of every web request that has been answered, oldest first, as they were sent.
    QStringList requests() const;

private:
    bool launch();
    QString configuration() const;

    Options options_;
    QTemporaryDir folder_;
    QProcess process_;
    int httpPort_ = 0;
    int rtmpPort_ = 0;
};

} // namespace velquo::rehearsal
