#pragma once

#include "platform/base/Callback.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

namespace velquo {

class Stage;
class WebPage;

/// An embedded web page that loads off screen and can be laid over the stage. The first one loads the web engine.
class WebView : public Object {
public:
    using PageFactory = std::function<std::unique_ptr<WebPage>()>;

    /// Lets tests do without the web engine. An empty factory brings it back.
    static void setPageFactory(PageFactory factory);

    /// `loaded` runs each time a page has finished loading, and may destroy the view.
    /// Throws `std::runtime_error` when the web engine is not installed.
    explicit WebView(Callback<> loaded);
    ~WebView() override;

    /// Loads an http or https address; any other is refused with a log line.
    void load(const QString& address);
    QString title() const;

    void show(const Stage& stage, const QRect& viewport);
    void hide();

private:
    std::unique_ptr<WebPage> page_;
};

} // namespace velquo
