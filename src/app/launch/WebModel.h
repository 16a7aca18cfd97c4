#pragma once

#include "app/launch/IWebModel.h"
#include "platform/wiring/Actor.h"

class QJsonObject;

namespace velquo {

class WebView;

/// Obeys the portal page, which talks to the client by writing JSON into its title.
class WebModel : public Actor, public IWebModel {
public:
    void init(const std::shared_ptr<Stage>& stage) override;
    void load(const QString& url) override;

private:
    void onPageLoaded();
    void logIn(const QJsonObject& parameters);

    std::shared_ptr<WebView> webView_;
    std::weak_ptr<Stage> stage_;
    /// The hidden page may go on reloading during the class, and must not disturb it.
    bool loggedIn_ = false;
};

} // namespace velquo
