/*
 * Fills a menu function from the attributes of one XML element; `skin` is left as it was.
 */
#include "view/menu/MenuVO.h"

#include "platform/base/Numbers.h"
#include "platform/base/Xml.h"

namespace velquo {

void MenuVO::readXML(const XmlElement& item) {
    id = MenuItemConst{toInt32(toNumber(item.attribute("id")))};
    name = item.attribute("name");
    label = item.attribute("label");
}

} // namespace velquo
