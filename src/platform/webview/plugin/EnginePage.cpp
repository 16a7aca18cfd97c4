#include "platform/webview/WebPage.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQuickWindow>
#include <QWebEngineView>
#include <QtWebEngineQuick>

#include <unistd.h>

#include <mutex>

namespace velquo {
namespace {

/// A page of Qt WebEngine.
class EnginePage final : public WebPage {
public:
    EnginePage() {
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(view_, &QWebEngineView::loadFinished, &reports_, [this](bool loaded) {
            const auto report = finished;
            report(loaded);
        });
    }

    /// The page may be dropped from inside its own report.
    ~EnginePage() override {
        if (view_) {
            view_->hide();
            view_->deleteLater();
        }
    }

    void load(const QUrl& url) override { view_->load(url); }
    QString title() const override { return view_->page()->title(); }

    void show(QWidget* window, const QRect& viewport) override {
        if (!window)
            return;
        view_->setParent(window);
        view_->setGeometry(viewport);
        view_->show();
        view_->setFocus();
    }

    void hide() override {
        view_->hide();
        if (QWidget* window = view_->parentWidget()) {
            window->setFocus();
            // Else the pointer keeps the shape that it had over the link that was clicked last.
            window->setCursor(Qt::ArrowCursor);
        }
    }

private:
    /// Once shown, the view belongs to the window as well, which may go first.
    QPointer<QWebEngineView> view_ = std::make_unique<QWebEngineView>().release();
    QObject reports_;
};

void prepareEngine() {
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    // The engine's sandbox refuses to start as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine crashes without a shared OpenGL context. Qt would like it made at every start, portal or not, and
    // warns about this late call; drawing in software keeps the open window clear of that context.
    QtWebEngineQuick::initialize();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace

extern "C" Q_DECL_EXPORT void velquoCreateWebPage(std::unique_ptr<WebPage>& page) {
    static std::once_flag prepared;
    std::call_once(prepared, prepareEngine);
    page = std::make_unique<EnginePage>();
}

} // namespace velquo
