/*
 * Wraps a page made by the factory, if one is set, or else by the engine plug-in, which is loaded
 * at run time. `WebView` checks addresses before it hands them on, and passes the page's finished
 * signal to its owner or to the log.
 */
#include "platform/webview/WebView.h"

#include "platform/base/Log.h"
#include "platform/display/Window.h"
#include "platform/events/EventLoop.h"
#include "platform/net/Address.h"
#include "platform/webview/WebPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <stdexcept>

namespace velquo {
namespace {

WebView::PageFactory pageFactory;

/// Beside a program that runs from its build folder, else installed.
QString pluginPath() {
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString name = "velquo-webview.so";
    // From a program folder `/usr/bin`, the second choice leads to `/usr/lib/velquo-pad`.
    return programs.filePath(programs.exists(name) ? name : "../lib/velquo-pad/" + name);
}

std::unique_ptr<WebPage> createEnginePage() {
    QLibrary plugin(pluginPath());
    // Resolving loads the library if needed and gives null when either the file or the function is
    // missing. The library stays loaded after `plugin` goes out of scope, as the page's code
    // requires.
    auto* const createPage = reinterpret_cast<WebPluginEntry*>(plugin.resolve(WEB_PLUGIN_ENTRY));
    if (!createPage)
        throw std::runtime_error(plugin.errorString().toStdString());
    std::unique_ptr<WebPage> page;
    createPage(page);
    return page;
}

} // namespace

void WebView::setPageFactory(PageFactory factory) {
    pageFactory = std::move(factory);
}

WebView::WebView(Callback<> loaded) : page_(pageFactory ? pageFactory() : createEnginePage()) {
    page_->finished = [loaded = std::move(loaded)](bool succeeded) {
        if (succeeded)
            guarded(loaded);
        else
            writeLog("The web view could not load its page");
    };
}

// Defined here because destroying `page_` needs the complete `WebPage`, which the header only
// declares.
WebView::~WebView() = default;

void WebView::load(const QString& address) {
    if (const auto url = webAddress(address))
        page_->load(*url);
    else
        writeLog("Not loaded, since it is no http or https address: " + address);
}

QString WebView::title() const {
    return page_->title();
}

void WebView::show(const Stage& stage, const QRect& viewport) {
    const Window* window = Window::of(stage);
    // A stage without a window yields null, which the page takes as being shown in none.
    page_->show(window ? &window->widget() : nullptr, viewport);
}

void WebView::hide() {
    page_->hide();
}

} // namespace velquo
