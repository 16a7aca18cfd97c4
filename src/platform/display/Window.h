#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace velquo {

class Stage;

/// The real window: exactly the stage, with mouse, touch, keyboard and input method led into it.
class Window {
public:
    Window(std::shared_ptr<Stage> stage, const QString& title);
    ~Window();

    void show();

    /// The window that shows a stage; null for one that works off screen.
    static Window* of(const Stage& stage);

    /// For the platform's own use: the parent of native views that lie over the stage.
    QWidget& widget() const { return *widget_; }

private:
    const Stage* stage_;
    std::unique_ptr<QWidget> widget_;
};

} // namespace velquo
