#include "session/user/UserProfileVO.h"

#include "platform/base/Numbers.h"

#include <QJsonObject>

namespace velquo {

void UserProfileVO::decodeJson(const QJsonObject& object) {
    const auto number = [&](QStringView key) {
        const QJsonValue value = object[key];
        return toInt32(value.isString() ? toNumber(value.toString()) : value.toDouble());
    };
    const auto text = [&](QStringView key) {
        const QJsonValue value = object[key];
        return value.isDouble() ? numberText(value.toDouble()) : value.toString();
    };

    user_id = number(u"user_id");
    if (user_id == 0)
        user_id = number(u"parent_id");
    sex = number(u"sex");
    username = text(u"username");
    contact = text(u"contact");
    mail = text(u"mail");
    photo_url = text(u"photo_url");
    birthday = text(u"birthday");
    userDetails = text(u"userDetails");
    constellation = number(u"constellation");
    hometown = text(u"hometown");
    home = text(u"home");
    somatotype = number(u"somatotype");
    bloodGroup = number(u"bloodGroup");
    status = number(u"status");
    marriage = number(u"marriage");
}

} // namespace velquo
