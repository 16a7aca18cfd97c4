/*
 * Runs the portal in a web view and acts on the JSON that the page leaves in its title, read
 * whenever the view reports a load. A login passes the whole message on as launch parameters and
 * hides the view; the other actions show the view or forward a text and an address as an event.
 */
#include "app/launch/WebModel.h"

#include "app/launch/VqLoginEvent.h"
#include "app/startup/VqBeginView.h"
#include "platform/display/Stage.h"
#include "platform/webview/WebView.h"

#include <QJsonDocument>

namespace velquo {

void WebModel::init(const std::shared_ptr<Stage>& stage) {
    stage_ = stage;
    loggedIn_ = false;
    webView_ = make<WebView>(Callback<>{this, &WebModel::onPageLoaded});
}

void WebModel::load(const QString& url) {
    if (webView_)
        webView_->load(url);
}

void WebModel::onPageLoaded() {
    const QString title = webView_->title();
    const auto stage = stage_.lock();
    if (loggedIn_ || !stage || !title.startsWith(u'{'))
        return;

    // Malformed JSON yields an empty object, whose action is empty and matches no branch.
    const QJsonObject message = QJsonDocument::fromJson(title.toUtf8()).object();
    const QString action = message["action"].toString();
    if (action == u"login") {
        logIn(message);
    } else if (action == u"init") {
        webView_->show(*stage, {{}, stage->size()});
        dispatch(VqLogoRemoveEvent{VqLogoRemoveEvent::REMOVE_LOGO_TO_VIEW});
    } else if (action == u"update") {
        dispatch(VqLogoRemoveEvent{VqLogoRemoveEvent::UPDATE_VIEW,
                                   {.msg = message["msg"].toString(), .url = message["url"].toString()}});
    }
}

void WebModel::logIn(const QJsonObject& parameters) {
    // A login that is abandoned opens the portal again, in another view.
    const auto sender = webView_;
    // Must precede the event: a handler that opens the portal again calls init, which clears the
    // flag for the new view. Setting it afterwards would make that view's titles go unheeded.
    loggedIn_ = true;
    dispatch(VqLoginEvent{VqLoginEvent::LOGIN_COMPLETE, parameters});
    sender->hide();
}

} // namespace velquo
