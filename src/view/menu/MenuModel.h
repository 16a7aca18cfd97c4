/*
 * Joins the id lists with the loaded functions only when asked. The menu file and the lists can
 * therefore be set in either order, and a reload shows in the next query.
 */
#pragma once

#include "view/menu/IMenuModel.h"

#include <map>

namespace velquo {

/// Keeps the menu functions by id, and the list of ids for each kind of user.
class MenuModel : public IMenuModel {
public:
    void initmenus(const XmlElement& file) override;

    void setTeacherConfig(std::vector<int> ids) override { teacherIds_ = std::move(ids); }
    void setMemberConfig(std::vector<int> ids) override { memberIds_ = std::move(ids); }
    void setLeaderConfig(std::vector<int> ids) override { leaderIds_ = std::move(ids); }
    const std::vector<int>& leaderConfig() const override { return leaderIds_; }

    std::vector<MenuVO> getMenusByRole(UserRoleType role) const override;
    // The leader's ids are read only here and through `leaderConfig`; `getMenusByRole` does not
    // consult them.
    std::vector<MenuVO> getLeadMenus() const override { return menusOf(leaderIds_); }
    std::optional<MenuVO> getMenuById(int id) const override;

private:
    std::vector<MenuVO> menusOf(const std::vector<int>& ids) const;

    std::map<int, MenuVO> menus_;
    std::vector<int> teacherIds_;
    std::vector<int> memberIds_;
    std::vector<int> leaderIds_;
};

} // namespace velquo
