#pragma once

#include "platform/base/Callback.h"
#include "platform/events/Event.h"
#include "service/constants/AlertConstants.h"

#include <QString>

#include <optional>
#include <vector>

namespace velquo {

/// One button of an alert.
struct AlertBtnVO {
    AlertButtonKind type = AlertButtonKind::BUTTON_CONFIRM;
    /// Runs after the tap has closed the alert. A command binds itself `strongly` here.
    Callback<> callBack{};
};

/// A request to tell the user something in a modal box.
struct AlertVO {
    AlertKind type{};
    /// Empty: the standard title.
    QString title{};
    /// The message.
    QString depictStr{};
    /// The buttons, from left to right.
    std::vector<AlertBtnVO> typeArr{};
    bool closeIsShow = false;
    /// Seconds until the thing that the alert is about.
    std::optional<double> time{};
    /// The alert must not be dismissed by other means than its buttons.
    bool force = false;
    /// Lets a request to close single this alert out.
    QString name{};
};

/// Opens or closes the one alert box.
struct AlertEvent : Event {
    static constexpr EventType OPEN{"event.AlertEvent.Open"};
    /// Runs no callback.
    static constexpr EventType CLOSE{"view.event.AlertEvent.remove"};
    static constexpr EventType EXTEND_ALERT{"com.events.view.alert.AlertEvent.extendAlert"};

    AlertEvent(EventType type, AlertVO vo) : Event(type), vo(std::move(vo)) {}
    explicit AlertEvent(EventType type, QString param = {}) : Event(type), param(std::move(param)) {}

    AlertVO vo;
    /// The name of the alert to close; empty closes any.
    QString param;
};

} // namespace velquo
