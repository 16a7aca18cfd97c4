#include "platform/net/Address.h"

#include <algorithm>

namespace velquo {

std::optional<QUrl> checkedAddress(const QString& address, std::initializer_list<QStringView> schemes) {
    QUrl url(address.trimmed(), QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty() || std::ranges::find(schemes, url.scheme()) == schemes.end())
        return std::nullopt;
    return url;
}

std::optional<QUrl> webAddress(const QString& address) {
    return checkedAddress(address, {u"http", u"https"});
}

} // namespace velquo
