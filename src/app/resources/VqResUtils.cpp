/*
 * Resolves asset ids to URLs and fetches the preloaded content behind them. `VqResConfig` keeps
 * the list, which `init` has to fill before ids can be resolved, and `VqResUtils` asks it first
 * and then the loader. Smileys bypass the list and are looked up by name.
 */
#include "app/resources/VqResUtils.h"

#include "kxlibrary/managers/DomainClass.h"
#include "kxlibrary/managers/KxResLoader.h"
#include "platform/base/Xml.h"

namespace velquo {
namespace {

std::vector<XmlElement> assetItems;

} // namespace

void VqResConfig::init(const QString& xmlStr) {
    assetItems = XmlElement::parse(xmlStr).child("init").children("item");
}

QString VqResConfig::getURLByID(const QString& id) {
    // If an id occurs twice, the first item wins.
    for (const XmlElement& item : assetItems) {
        if (item.attribute("id") == id)
            return item.attribute("url");
    }
    return id;
}

QStringList VqResConfig::getAllURLs() {
    QStringList urls;
    for (const XmlElement& item : assetItems)
        urls.append(item.attribute("url"));
    return urls;
}

std::shared_ptr<BitmapData> VqResUtils::getRes(const QString& urlOrId) {
    // The listed URL is tried first, then the given name itself, in case the content was loaded
    // under that.
    KxResource content = KxResLoader::getResLoaded(VqResConfig::getURLByID(urlOrId));
    if (!isLoaded(content))
        content = KxResLoader::getResLoaded(urlOrId);
    return resourceAs<std::shared_ptr<BitmapData>>(content);
}

QString VqResUtils::getText(const QString& urlOrId) {
    const QString url = VqResConfig::getURLByID(urlOrId);
    // A result without a dot is taken for an id that the list does not know, and gives an empty
    // text without asking the loader. "assets/lan_cn.xml" passes as a URL.
    return url.contains('.') ? resourceAs<QString>(KxResLoader::getResLoaded(url)) : QString();
}

std::shared_ptr<BitmapData> VqResUtils::getSmileRes(const QString& name) {
    return DomainClass::getBitmapData(name);
}

std::shared_ptr<BitmapData> VqResUtils::getMagicRes(const QString& name) {
    return DomainClass::getBitmapData(name);
}

} // namespace velquo
