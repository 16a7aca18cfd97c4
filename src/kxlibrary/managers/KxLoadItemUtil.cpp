/*
 * Maps a URL to a resource type by the lower-case text after its last dot, found in one of four
 * fixed lists. Building a batch runs each URL through the same lookup.
 */
#include "kxlibrary/managers/KxLoadItemUtil.h"

#include <stdexcept>

namespace velquo {
namespace {

const QStringList IMAGE_EXTENSIONS{"gif", "jpg", "jpeg", "png"};
const QStringList TEXT_EXTENSIONS{"asp", "aspx", "css", "dae", "html", "js", "jsp", "php", "py", "txt", "xhtml", "xml"};
const QStringList SWF_EXTENSIONS{"swf"};
const QStringList BINARY_EXTENSIONS{"3ds", "md2", "zip"};

QString withoutQuery(const QString& url) {
    // Without this cut, "a/B.PNG?v=1.2" would end in "2" instead of "png".
    return url.section('?', 0, 0);
}

} // namespace

QString KxLoadItemUtil::getFileType(const QString& url) {
    return withoutQuery(url).section('.', -1).toLower();
}

KxResType KxLoadItemUtil::getResType(const QString& url) {
    const QString extension = getFileType(url);
    if (IMAGE_EXTENSIONS.contains(extension))
        return KxResType::BMD;
    if (TEXT_EXTENSIONS.contains(extension))
        return KxResType::TXT;
    if (SWF_EXTENSIONS.contains(extension))
        return KxResType::SWF;
    if (BINARY_EXTENSIONS.contains(extension))
        return KxResType::BYTE;
    // A URL without a dot is taken whole as its extension, so it normally ends here. AMF and DB
    // are never derived; callers must name them.
    throw std::invalid_argument("Could not determine file type of: " + withoutQuery(url).toStdString());
}

std::vector<KxLoadItem> KxLoadItemUtil::createURLs(const QStringList& urls) {
    std::vector<KxLoadItem> items;
    for (const QString& url : urls)
        items.push_back({url, getResType(url)});
    return items;
}

} // namespace velquo
