/*
 * Runs a private nginx as a child process inside a temporary folder. Each launch ends the previous
 * process, writes the configuration for the current ports, and waits for the process id file as
 * the sign of success. The constructor picks the ports, and later starts keep them, so addresses
 * handed out earlier stay valid. The log files in the folder supply both the list of requests and
 * the text of a failed start.
 */
#include "rehearsal/Nginx.h"

#include "rehearsal/Files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace velquo::rehearsal {
namespace {

constexpr int LAUNCH_ATTEMPTS = 3;
// The limit holds for a single launch, not for all attempts together.
constexpr std::chrono::seconds LAUNCH_LIMIT{30};

// One process that keeps our user id and writes only below its own folder, so root and plain users get the same.
constexpr auto CONFIGURATION = R"(
load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
daemon off;
master_process off;
pid nginx.pid;
events {}
http {
    client_body_temp_path .;
    fastcgi_temp_path .;
    proxy_temp_path .;
    scgi_temp_path .;
    uwsgi_temp_path .;
    types {
        text/html html do;
        image/png png;
        image/jpeg jpg;
        application/vnd.apple.mpegurl m3u8;
        video/mp2t ts;
    }
    default_type application/octet-stream;
    charset utf-8;
    log_format requests escape=none $request_uri;
    access_log requests.log requests;
    server {
        listen 127.0.0.1:%1;
        root www;
        %2
    }
}
rtmp {
    access_log off;
    server {
        listen 127.0.0.1:%3;
        %4
        %5
    }
}
)";

/// Empty until nginx has written to it.
QString readLog(const QString& path) {
    // `readFile` throws on a missing file, hence the check.
    return QFile::exists(path) ? QString::fromUtf8(readFile(path)) : QString();
}

/// A plain user's search path lacks the folder that nginx is installed in.
QString nginxProgram() {
    const QString found = QStandardPaths::findExecutable("nginx");
    return found.isEmpty() ? "/usr/sbin/nginx" : found;
}

} // namespace

int freePort() {
    QTcpServer server;
    // Without a port argument the system picks a free one. The socket closes on return, so the
    // port is free again but not reserved.
    if (!server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("No free port: " + server.errorString().toStdString());
    return server.serverPort();
}

Nginx::Nginx() : Nginx(Options{}) {}

Nginx::Nginx(Options options) : options_(std::move(options)) {
    QDir().mkpath(webFolder());
    // Runs in the child before nginx replaces it, and has the kernel kill nginx when its parent
    // dies, even in a crash. Linux ties this to the thread that started the child, so that thread
    // must live as long as the server is needed.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Another process may take a free port before nginx has bound it.
    for (int attempt = 1; attempt < LAUNCH_ATTEMPTS; ++attempt) {
        httpPort_ = freePort();
        rtmpPort_ = freePort();
        if (launch())
            return;
    }
    // The last attempt is left to `start`, which throws with nginx's error log if it fails.
    start();
}

Nginx::~Nginx() {
    stop();
}

void Nginx::stop() {
    if (process_.state() == QProcess::NotRunning)
        return;
    // This kill also ends a suspended process, which would not act on a polite request to
    // terminate. Waiting afterwards lets a restart bind the same ports.
    process_.kill();
    process_.waitForFinished();
}

void Nginx::start() {
    if (!launch())
        throw std::runtime_error(
            "nginx did not start: " +
            (process_.errorString() + "\n" + readLog(folder_.filePath("error.log"))).toStdString());
}

void Nginx::suspend() {
    // The id is 0 when nothing runs, and a signal to process 0 would freeze our own process group.
    if (process_.processId() > 0)
        ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
}

void Nginx::resume() {
    if (process_.processId() > 0)
        ::kill(static_cast<pid_t>(process_.processId()), SIGCONT);
}

QString Nginx::httpUrl(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(httpPort_) + path;
}

QString Nginx::rtmpUrl(const QString& application) const {
    return "rtmp://127.0.0.1:" + QString::number(rtmpPort_) + "/" + application;
}

QString Nginx::webFolder() const {
    return folder_.filePath("www");
}

QString Nginx::serve(const QString& path, const QByteArray& content) const {
    // Both "a.png" and "/a.png" end up as "www/a.png" and get the same address.
    const QString rooted = path.startsWith(u'/') ? path : "/" + path;
    writeFile(webFolder() + rooted, content);
    return httpUrl(rooted);
}

QStringList Nginx::requests() const {
    return readLog(folder_.filePath("requests.log")).split(u'\n', Qt::SkipEmptyParts);
}

bool Nginx::launch() {
    stop();
    const QString pidFile = folder_.filePath("nginx.pid");
    // A killed nginx leaves its file behind, and the loop below would take that for a successful
    // launch.
    QFile::remove(pidFile);
    writeFile(folder_.filePath("nginx.conf"), configuration().toUtf8());
    // The folder is nginx's prefix, against which the relative paths in the configuration and the
    // error log's name are resolved.
    process_.start(nginxProgram(), {"-p", folder_.path(), "-c", "nginx.conf", "-e", "error.log"});

    // nginx writes its process id once it listens.
    const QDeadlineTimer deadline(LAUNCH_LIMIT);
    while (!QFile::exists(pidFile)) {
        // Serves as a pause of two milliseconds between looks at the file, and notices early when
        // nginx has exited, for instance over a port in use.
        process_.waitForFinished(2);
        if (process_.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
    }
    return true;
}

QString Nginx::configuration() const {
    QString applications;
    for (const QString& name : options_.rtmpApplications)
        applications += "application " + name + " { live on; }\n";
    // One call with all the texts replaces the markers in a single pass, so a "%1" inside the
    // caller's directives stays as it is. Chained calls would replace it.
    return QString(CONFIGURATION)
        .arg(QString::number(httpPort_), options_.httpDirectives, QString::number(rtmpPort_), applications,
             options_.rtmpDirectives);
}

} // namespace velquo::rehearsal
