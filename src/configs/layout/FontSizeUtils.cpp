/*
 * Doubles one font size in chat markup by plain text search.
 */
#include "configs/layout/FontSizeUtils.h"

namespace velquo {

QString FontSizeUtils::getFontSize(QString markup) {
    const auto attribute = [](int size) { return QString("size='%1'").arg(size); };
    for (int size = 9; size <= 19; ++size) {
        // Returns at the first match, or a 9 turned into 18 would double again to 36.
        if (markup.contains(attribute(size)))
            return markup.replace(attribute(size), attribute(2 * size));
    }
    return markup;
}

} // namespace velquo
