#pragma once

#include <QRect>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace velquo {

/// One page of a web engine: what the plug-in gives the application.
class WebPage {
public:
    virtual ~WebPage() = default;

    virtual void load(const QUrl& url) = 0;
    virtual QString title() const = 0;
    /// Shows the page over a part of the window; without a window, in none.
    virtual void show(QWidget* window, const QRect& viewport) = 0;
    virtual void hide() = 0;

    /// Called whenever a page has finished loading, with false if it could not be loaded.
    std::function<void(bool)> finished;
};

/// The function that the plug-in exports under the name WEB_PLUGIN_ENTRY.
using WebPluginEntry = void(std::unique_ptr<WebPage>& page);
inline constexpr char WEB_PLUGIN_ENTRY[] = "velquoCreateWebPage";

} // namespace velquo
