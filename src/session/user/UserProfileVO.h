#pragma once

#include <QString>

class QJsonObject;

namespace velquo {

/// A user's profile on the web site. The fields are named as the keys of its JSON form.
struct UserProfileVO {
    int user_id = 0;
    int sex = 0;
    QString username;
    QString contact;
    QString mail;
    QString photo_url;
    QString birthday;
    QString userDetails;
    int constellation = 0;
    QString hometown;
    QString home;
    int somatotype = 0;
    int bloodGroup = 0;
    int status = 0;
    int marriage = 0;

    /// Takes numbers and texts for either kind of field, and "parent_id" where there is no user id.
    void decodeJson(const QJsonObject& object);
};

} // namespace velquo
