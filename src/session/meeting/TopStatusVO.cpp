/*
 * Reads the top bar's mode from JSON; a missing key gives 0 or an empty string, and
 * `editStatusAuth` stays as it was.
 */
#include "session/meeting/TopStatusVO.h"

#include <QJsonObject>

namespace velquo {

void TopStatusVO::decodeJson(const QJsonObject& object) {
    status = SessionMode{object["status"].toInt()};
    label = object["label"].toString();
    icon = object["icon"].toString();
}

} // namespace velquo
