/*
 * Loads the menu functions from XML into a map and answers each role's list by looking up its
 * configured ids there.
 */
#include "view/menu/MenuModel.h"

#include "platform/base/Xml.h"

namespace velquo {

void MenuModel::initmenus(const XmlElement& file) {
    menus_.clear();
    for (const XmlElement& item : file.children("item")) {
        MenuVO menu;
        menu.readXML(item);
        // If an id is repeated in the file, the last item wins.
        menus_[codeOf(menu.id)] = menu;
    }
}

std::vector<MenuVO> MenuModel::getMenusByRole(UserRoleType role) const {
    if (role == UserRoleType::EMBED_GUEST)
        return {};
    return menusOf(isTeacherSide(role) ? teacherIds_ : memberIds_);
}

std::optional<MenuVO> MenuModel::getMenuById(int id) const {
    const auto found = menus_.find(id);
    return found == menus_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<MenuVO> MenuModel::menusOf(const std::vector<int>& ids) const {
    std::vector<MenuVO> menus;
    menus.reserve(ids.size());
    // An unknown id still takes its place, so positions match the configured list: ids 10 and 3,
    // with only 3 loaded, give an empty entry and then 3.
    for (const int id : ids)
        menus.push_back(getMenuById(id).value_or(MenuVO{}));
    return menus;
}

} // namespace velquo
