/*
 * Reads a contact from the attributes of one XML item, converting the id to an integer.
 */
#include "view/contact/TopContactVO.h"

#include "platform/base/Numbers.h"
#include "platform/base/Xml.h"

namespace velquo {

void TopContactVO::readXML(const XmlElement& item) {
    id = toInt32(toNumber(item.attribute("id")));
    name = item.attribute("name");
    label = item.attribute("label");
    url = item.attribute("url");
}

} // namespace velquo
