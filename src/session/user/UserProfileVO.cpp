/*
 * Fills a user's profile from a JSON object, key by key, with a second key to fall back on for the
 * id.
 */
#include "session/user/UserProfileVO.h"

#include "platform/base/JsonFields.h"

namespace velquo {

void UserProfileVO::decodeJson(const QJsonObject& object) {
    readField(object, "user_id", user_id);
    // Tests the field, so it must follow the first read. Zero counts as no id: an object with
    // "user_id" 0 takes "parent_id" as well.
    if (user_id == 0)
        readField(object, "parent_id", user_id);
    readField(object, "sex", sex);
    readField(object, "username", username);
    readField(object, "contact", contact);
    readField(object, "mail", mail);
    readField(object, "photo_url", photo_url);
    readField(object, "birthday", birthday);
    readField(object, "userDetails", userDetails);
    readField(object, "constellation", constellation);
    readField(object, "hometown", hometown);
    readField(object, "home", home);
    readField(object, "somatotype", somatotype);
    readField(object, "bloodGroup", bloodGroup);
    readField(object, "status", status);
    readField(object, "marriage", marriage);
}

} // namespace velquo
