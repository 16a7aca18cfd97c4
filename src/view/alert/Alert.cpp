/*
 * Turns an alert request into the Content that AlertBox::present() lays out and shows. The type
 * picks the two skins, and the requested button kinds go through buttonOf() for their look before
 * they receive an action. The start-up alert uses the same skins and buttons, but its buttons exit
 * the application instead of running the request's callbacks.
 */
#include "view/alert/Alert.h"

#include "app/config/LanguageUtil.h"
#include "app/device/HardWareDevice.h"
#include "platform/device/System.h"

namespace velquo {
namespace {

struct Skins {
    const char* ground;
    const char* icon;
};

Skins skinsOf(AlertKind kind) {
    switch (kind) {
    case AlertKind::OPEN_SHIPING: return {"d_1_1", "d_2_1"};
    case AlertKind::SERVER_DOZE: return {"d_1_2", "d_2_1"};
    case AlertKind::REPEAT: return {"d_1_3", "d_2_1"};
    default: return {"d_1_4", "d_2_2"};
    }
}

} // namespace

void Alert::openAlert(const AlertVO& request) {
    setName(request.name);
    const auto [ground, icon] = skinsOf(request.type);
    if (request.type == AlertKind::SERVER_DOZE && HardWareDevice::isIos()) {
        // An application may not end itself there, so it can only ask to be restarted.
        present({ground, icon, LanguageUtil::getText(111117), LanguageUtil::getText(111118)});
        return;
    }

    Content content{ground, icon, request.title.isEmpty() ? LanguageUtil::getText(560) : request.title,
                    request.depictStr};
    // A kind without a look still adds an empty entry, so the buttons after it keep their places.
    for (const auto& [kind, callBack] : request.typeArr) {
        if (auto& button = content.buttons.emplace_back(buttonOf(kind)))
            button->action = callBack;
    }
    present(content);
}

void NoNetWorkAlert::openAlert(const AlertVO& request) {
    using enum AlertButtonKind;
    setName(request.name);
    const auto [ground, icon] = skinsOf(AlertKind::SERVER_DOZE);
    Content content{ground, icon, "掉线了:(", "请检查网络连接或稍后再试"};
    for (const AlertBtnVO& wanted : request.typeArr) {
        // Another kind, such as OK_AGREE, leaves a gap here even though buttonOf() has a look for
        // it.
        const bool offered =
            wanted.type == BUTTON_CONFIRM || wanted.type == BUTTON_CANCEL || wanted.type == BUTTON_CLOSE;
        auto& button = content.buttons.emplace_back(offered ? buttonOf(wanted.type) : std::nullopt);
        if (!button)
            continue;
        button->action = [] { System::current().exit(); };
        if (wanted.type == BUTTON_CONFIRM)
            button->label = "确认";
    }
    present(content);
}

} // namespace velquo
