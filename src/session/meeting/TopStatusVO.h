#pragma once

#include "service/constants/SessionConstants.h"

#include <QString>

class QJsonObject;

namespace velquo {

/// The session mode as the top bar shows it.
struct TopStatusVO {
    SessionMode status{};
    QString label;
    QString icon;
    /// Whether the own user may change the mode.
    bool editStatusAuth = false;

    void decodeJson(const QJsonObject& object);
};

} // namespace velquo
