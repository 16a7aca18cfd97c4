/*
 * Fills a map from the items of the contact file and answers lookups from it, with nullopt for an
 * unknown id.
 */
#include "view/contact/ContectModel.h"

#include "platform/base/Xml.h"

namespace velquo {

void ContectModel::initContects(const XmlElement& file) {
    if (file.isEmpty())
        return;
    contacts_.clear();
    for (const XmlElement& item : file.children("item")) {
        TopContactVO contact;
        contact.readXML(item);
        // A repeated id overwrites the earlier item, so the last one in the file wins.
        contacts_[contact.id] = contact;
    }
}

std::optional<TopContactVO> ContectModel::getContectById(int id) const {
    const auto found = contacts_.find(id);
    return found == contacts_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace velquo
