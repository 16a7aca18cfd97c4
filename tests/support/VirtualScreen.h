#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace velquo::test {

/// Works the mouse and the keyboard of an X display through xdotool, and looks at it.
class XClient {
public:
    explicit XClient(QString display) : display_(std::move(display)) {}

    /// For a Qt program that is to open its window here.
    QProcessEnvironment environment() const;
    /// For the client itself, whose web engine draws without a GPU and stays off the network. The sanitizers pass
    /// over the engine's and the graphics driver's own faults: they leave memory behind, and the engine deletes an
    /// object of its own with the wrong size. Either would end the client or change its exit status.
    QProcessEnvironment clientEnvironment() const;

    /// Waits for a visible window with that title, and gives it the keyboard.
    [[nodiscard]] bool focusWindow(const QString& title);

    void click(QPoint point);
    void drag(QPoint from, QPoint to);
    void type(const QString& text);
    /// Takes the names of X: "Escape", "ctrl+a".
    void pressKey(const QString& key);
    /// Runs any xdotool command and says whether it succeeded. The event loop turns meanwhile.
    bool xdotool(const QStringList& arguments);

    QImage screenshot();

protected:
    QString display_;

private:
    std::optional<QByteArray> run(const QString& program, const QStringList& arguments) const;
};

/// An X server of its own (Xvfb). It has no window manager, so a window stands at the top left corner and its
/// coordinates are the screen's.
class VirtualScreen : public XClient {
public:
    /// Throws `std::runtime_error` when the server does not start.
    explicit VirtualScreen(QSize size = {1024, 768});
    ~VirtualScreen();

    /// What `screenshot` gives, but read straight from the server's memory: at once, and without the event loop
    /// turning.
    [[nodiscard]] QImage frameBuffer() const;

private:
    QTemporaryDir folder_;
    QProcess server_;
};

} // namespace velquo::test
