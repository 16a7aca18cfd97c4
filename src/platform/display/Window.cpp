/*
 * Puts a stage on the screen in a widget of the same size, so that widget and stage coordinates
 * are the same. Qt's events are translated into calls on the stage, its pointer and the touch
 * reader; in return the stage's two callbacks ask for repainting and switch the input method. A
 * list of the open windows leads from a stage back to its window.
 */
#include "platform/display/Window.h"

#include "platform/display/Stage.h"
#include "platform/display/TextInputClient.h"
#include "platform/display/TouchReader.h"
#include "platform/events/EventLoop.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace velquo {
namespace {

/// One notch of the wheel, which Qt counts as 120.
constexpr double ZOOM_PER_NOTCH = 1.1;

/// Qt copies 96 rows or more on the threads of its pool. For the few changed areas of each painting, waking those
/// threads costs more than the copy that they take over.
constexpr int BAND_ROWS = 95;

/// The area cut into bands that Qt copies on the calling thread.
std::vector<QRect> bandsOf(QRect area) {
    // An area of 200 rows gives bands of 95, 95 and 10. `bottom()` is the last row within the
    // area, hence the added 1.
    std::vector<QRect> bands;
    for (int top = area.top(); top <= area.bottom(); top += BAND_ROWS)
        bands.emplace_back(area.left(), top, area.width(), std::min(BAND_ROWS, area.bottom() + 1 - top));
    return bands;
}

int keyCodeOf(int key) {
    switch (key) {
    case Qt::Key_Back:
    case Qt::Key_Escape: return KeyEvent::BACK;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEvent::ENTER;
    case Qt::Key_Backspace: return KeyEvent::BACKSPACE;
    case Qt::Key_Tab: return KeyEvent::TAB;
    case Qt::Key_Shift: return KeyEvent::SHIFT;
    case Qt::Key_Control: return KeyEvent::CONTROL;
    case Qt::Key_PageUp: return KeyEvent::PAGE_UP;
    case Qt::Key_PageDown: return KeyEvent::PAGE_DOWN;
    case Qt::Key_End: return KeyEvent::END;
    case Qt::Key_Home: return KeyEvent::HOME;
    case Qt::Key_Left: return KeyEvent::LEFT;
    case Qt::Key_Up: return KeyEvent::UP;
    case Qt::Key_Right: return KeyEvent::RIGHT;
    case Qt::Key_Down: return KeyEvent::DOWN;
    case Qt::Key_Delete: return KeyEvent::DELETE;
    // Qt's codes for these keys are their ASCII characters, with letters in upper case whether
    // Shift is down or not. Any other key gives 0, but its event is still sent, with its text.
    default: return key == ' ' || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ? key : 0;
    }
}

KeyEvent translate(const QKeyEvent& key) {
    const QString text = key.text();
    // Enter, Backspace or Ctrl with a letter can come with a control character as text, which must
    // not be typed into a field.
    const bool types = !text.isEmpty() && text.front().category() != QChar::Other_Control;
    KeyEvent event{key.type() == QEvent::KeyPress ? KeyEvent::KEY_DOWN : KeyEvent::KEY_UP, keyCodeOf(key.key()),
                   types ? text : QString{}};
    event.ctrlKey = key.modifiers().testFlag(Qt::ControlModifier);
    event.shiftKey = key.modifiers().testFlag(Qt::ShiftModifier);
    return event;
}

/// Shows the stage's image, and feeds it the window's input.
class StageWidget final : public QWidget {
public:
    explicit StageWidget(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {
        setFixedSize(stage_->size());
        setFocusPolicy(Qt::StrongFocus);
        // `paintEvent` covers every pixel it is asked for, so Qt need not clear the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Without this, touches would arrive only as mouse events made up by Qt, and two fingers
        // could not be told apart.
        setAttribute(Qt::WA_AcceptTouchEvents);
        stage_->onPainted = [this](const QRegion& region) { present(region); };
        stage_->onFocusChanged = [this] { followFocus(); };
    }

    // The stage is shared and may outlive the widget, to which both callbacks hold a bare pointer.
    ~StageWidget() override {
        stage_->onPainted = {};
        stage_->onFocusChanged = {};
    }

protected:
    bool event(QEvent* event) override {
        // Stays true if `handleInput` is left by an exception, so that the event does not go to
        // `QWidget` as well. Keys are taken before `QWidget::event` sees them, which would use Tab
        // to move the focus between widgets.
        bool handled = true;
        guarded([&] { handled = handleInput(*event); });
        return handled || QWidget::event(event);
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter{this};
        for (const QRect& area : event->region()) {
            for (const QRect& band : bandsOf(area))
                painter.drawImage(band, stage_->image(), band);
        }
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        const auto focus = stage_->focus();
        // The caret is in the node's coordinates, and the global transform takes it to those of
        // the stage, which are also the widget's.
        if (query == Qt::ImCursorRectangle && focus && focus->textInputClient())
            return focus->globalTransform().mapRect(focus->textInputClient()->caretRect()).toAlignedRect();
        return QWidget::inputMethodQuery(query);
    }

private:
    void present(const QRegion& region) {
        update(region);
        // Painting may have moved the caret, so the input method is told to ask for its rectangle
        // again.
        if (testAttribute(Qt::WA_InputMethodEnabled))
            updateMicroFocus(Qt::ImCursorRectangle);
    }

    void followFocus() {
        const auto focus = stage_->focus();
        const bool editing = focus && focus->textInputClient();
        // Drops what the input method was composing for the previous node before it is switched on
        // or off for the new one.
        QGuiApplication::inputMethod()->reset();
        setAttribute(Qt::WA_InputMethodEnabled, editing);
        QGuiApplication::inputMethod()->setVisible(editing);
    }

    bool handleInput(QEvent& event) {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        // Qt sends this in place of the second press of a double click; without it that press
        // would be lost.
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: handleMouse(static_cast<QMouseEvent&>(event)); break;
        case QEvent::Wheel: handleWheel(static_cast<QWheelEvent&>(event)); break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: handleTouch(static_cast<QTouchEvent&>(event)); break;
        case QEvent::TouchCancel: touches_.cancel(); break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: stage_->sendKey(translate(static_cast<QKeyEvent&>(event))); break;
        case QEvent::InputMethod: handleInputMethod(static_cast<QInputMethodEvent&>(event)); break;
        default: return false;
        }
        // Qt sends the rest of a touch only to a widget that has accepted its beginning.
        event.accept();
        return true;
    }

    // Only the left button presses and releases, while moves are passed on whatever the button. A
    // press is dropped while the pointer is already down, as it may be from a finger.
    void handleMouse(const QMouseEvent& event) {
        if (event.type() == QEvent::MouseMove)
            stage_->pointer().move(event.position());
        else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonRelease)
            stage_->pointer().release(event.position());
        else if (event.button() == Qt::LeftButton && !stage_->pointer().isDown())
            stage_->pointer().press(event.position());
    }

    void handleWheel(const QWheelEvent& event) {
        // One notch forward zooms by 1.1, and two back, an angle of -240, by 1.1 to the power of
        // -2, about 0.83.
        if (event.modifiers().testFlag(Qt::ControlModifier) && event.angleDelta().y() != 0)
            stage_->pointer().zoom(event.position(), std::pow(ZOOM_PER_NOTCH, event.angleDelta().y() / 120.0));
    }

    void handleTouch(const QTouchEvent& event) {
        std::vector<QPointF> fingers;
        for (const QEventPoint& point : event.points()) {
            // A finger that has just been lifted is still among the points. Once the last one is
            // left out, the reader gets an empty list, which is how it learns of the end.
            if (point.state() != QEventPoint::Released)
                fingers.push_back(point.position());
        }
        touches_.update(fingers);
    }

    void handleInputMethod(const QInputMethodEvent& event) {
        // The caret is at the end of the unfinished text unless the input method names another
        // place.
        auto caret = static_cast<int>(event.preeditString().size());
        for (const auto& attribute : event.attributes()) {
            if (attribute.type == QInputMethodEvent::Cursor)
                caret = attribute.start;
        }
        stage_->sendComposition(event.commitString(), event.preeditString(), caret);
    }

    // Must be declared before `touches_`, whose initialiser reads it.
    std::shared_ptr<Stage> stage_;
    TouchReader touches_{stage_->pointer()};
};

// Holds bare pointers and owns nothing: the constructor adds a window, and the destructor takes it
// out.
std::vector<Window*> openWindows;

} // namespace

// `stage_` must be initialised before `widget_`, since the shared pointer is empty once it has
// been moved into the widget, which then keeps the stage alive.
Window::Window(std::shared_ptr<Stage> stage, const QString& title)
    : stage_(stage.get()), widget_(std::make_unique<StageWidget>(std::move(stage))) {
    openWindows.push_back(this);
    widget_->setWindowTitle(title);
}

Window::~Window() {
    std::erase(openWindows, this);
}

// Compares addresses, and gives null for a stage that works off screen. If several windows show
// the stage, the one opened first is found.
Window* Window::of(const Stage& stage) {
    const auto found = std::ranges::find(openWindows, &stage, &Window::stage_);
    return found == openWindows.end() ? nullptr : *found;
}

void Window::show() {
    widget_->show();
    widget_->activateWindow();
    // Lets keys reach the stage at once, without a click on the widget.
    widget_->setFocus();
}

} // namespace velquo
