/*
 * Starts an X server for the tests and works X displays by running command-line programs against
 * them. Input goes through xdotool and pictures come from ffmpeg, both by way of `run`, which
 * passes the display's name in the environment and turns the event loop until the program exits.
 * The server's constructor has to learn that name first, as the commands depend on it.
 * `frameBuffer` needs no program: it reads the file that the server keeps in the temporary folder.
 */
#include "support/VirtualScreen.h"

#include "platform/base/Concat.h"
#include "support/Waiting.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace velquo::test {
namespace {

QStringList moveTo(QPoint point) {
    return {"mousemove", toText(point.x()), toText(point.y())};
}

} // namespace

// The base starts with an empty display name, because the number is known only once the server has
// printed it.
VirtualScreen::VirtualScreen(QSize size) : XClient(QString{}) {
    // The server picks a free display, and prints its number when it is ready.
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-fbdir", folder_.path(),
                           "-screen", "0", concat(size.width(), "x", size.height(), "x24")});
    // The wait also ends when the process dies, so a failed start is reported at once and not
    // after the full time limit. The second check tells a printed line from an exit or a timeout.
    if (!waitUntil([&] { return server_.canReadLine() || server_.state() == QProcess::NotRunning; }) ||
        !server_.canReadLine())
        throw std::runtime_error{"Xvfb did not start: " + server_.readAllStandardError().toStdString()};
    // `readLine` keeps the line break, hence the trimming: "99\n" becomes ":99".
    display_ = ':' + server_.readLine().trimmed();
}

// Waits for the server to exit before the members go, since `folder_` then deletes the directory
// that the server writes to.
VirtualScreen::~VirtualScreen() {
    server_.terminate();
    server_.waitForFinished();
}

QImage VirtualScreen::frameBuffer() const {
    QFile file(folder_.filePath("Xvfb_screen0"));
    if (!file.open(QIODevice::ReadOnly))
        return {};

    // An X window dump: a header of 32-bit fields, a colour table, and at the end the pixels.
    const QByteArray dump = file.readAll();
    const auto field = [&](qsizetype index) { return qFromBigEndian<qint32>(dump.data() + 4 * index); };
    const int width = field(4), height = field(5), bytesPerLine = field(12);
    // Counting back from the end spares working out how long the header and the colour table are.
    // With 768 rows of 4096 bytes, the pixels are the last 3145728 bytes.
    const auto* pixels = reinterpret_cast<const uchar*>(dump.cend()) - qsizetype{height} * bytesPerLine;
    // The image only borrows the bytes of `dump`, which is gone after the return, so the copy is
    // what gives it pixels of its own.
    return QImage{pixels, width, height, bytesPerLine, QImage::Format_RGB32}.copy();
}

QProcessEnvironment XClient::environment() const {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("VELQUO_TEST_PLATFORM", "xcb");
    return environment;
}

QProcessEnvironment XClient::clientEnvironment() const {
    auto environment = this->environment();
    environment.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
    environment.insert("ASAN_OPTIONS", "detect_leaks=0:new_delete_type_mismatch=0");
    return environment;
}

bool XClient::focusWindow(const QString& title) {
    // A window that has only just been mapped may refuse the focus for a moment, as when the machine is busy.
    return waitUntil(
        [&] { return xdotool({"search", "--sync", "--onlyvisible", "--name", title, "windowfocus", "--sync"}); });
}

void XClient::click(QPoint point) {
    EXPECT_TRUE(xdotool(moveTo(point) << "click" << "1"));
}

void XClient::drag(QPoint from, QPoint to) {
    constexpr int steps = 5;
    QStringList arguments = moveTo(from) << "mousedown" << "1";
    // Multiplying before dividing makes the last step land exactly on `to`. From (0, 0) to (100,
    // 50) the stops are (20, 10), (40, 20) and so on.
    for (int step = 1; step <= steps; ++step)
        arguments << "sleep" << "0.02" << moveTo(from + (to - from) * step / steps);
    EXPECT_TRUE(xdotool(arguments << "mouseup" << "1"));
}

// The "--" ends the options, so that text with a leading dash is typed and not parsed.
void XClient::type(const QString& text) {
    EXPECT_TRUE(xdotool({"type", "--", text}));
}

void XClient::pressKey(const QString& key) {
    EXPECT_TRUE(xdotool({"key", key}));
}

bool XClient::xdotool(const QStringList& arguments) {
    return run("xdotool", arguments).has_value();
}

QImage XClient::screenshot() {
    const QStringList arguments{"-f", "x11grab", "-draw_mouse", "0",    "-i",  display_, "-frames:v",
                                "1",  "-f",      "image2pipe",  "-c:v", "bmp", "-"};
    return QImage::fromData(run("ffmpeg", arguments).value_or(QByteArray{}));
}

std::optional<QByteArray> XClient::run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    const bool finished = waitUntil([&] { return process.state() == QProcess::NotRunning; });
    // `UnknownError` is what QProcess reports while nothing has gone wrong. A program that cannot
    // be started also counts as not running, so it ends the wait and is caught here.
    if (!finished || process.error() != QProcess::UnknownError || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace velquo::test
