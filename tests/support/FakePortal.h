#pragma once

#include "platform/webview/WebPage.h"
#include "platform/webview/WebView.h"

#include <QStringList>

namespace velquo::test {

/// Stands in for the web engine while it lives, and plays the page of the newest web view.
class FakePortal {
public:
    FakePortal() {
        WebView::setPageFactory([this] { return std::make_unique<Page>(*this); });
    }
    ~FakePortal() { WebView::setPageFactory({}); }

    /// The page finishes loading with this title.
    void finishLoading(const QString& title) {
        pages_.back()->pageTitle = title;
        const auto report = pages_.back()->finished;
        report(true);
    }

    /// How many web views exist.
    std::size_t viewCount() const { return pages_.size(); }
    /// Where the page shows; empty while it is off screen.
    QRect viewport() const { return pages_.empty() ? QRect() : pages_.back()->shownAt; }

    /// Every address that was loaded.
    QStringList requests;

private:
    struct Page : WebPage {
        explicit Page(FakePortal& portal) : portal(portal) { portal.pages_.push_back(this); }
        ~Page() override { std::erase(portal.pages_, this); }

        void load(const QUrl& url) override { portal.requests.append(url.toString()); }
        QString title() const override { return pageTitle; }
        void show(QWidget*, const QRect& viewport) override { shownAt = viewport; }
        void hide() override { shownAt = {}; }

        FakePortal& portal;
        QString pageTitle;
        QRect shownAt;
    };

    std::vector<Page*> pages_;
};

} // namespace velquo::test
