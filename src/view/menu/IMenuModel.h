#pragma once

#include "service/constants/UserConstants.h"
#include "view/menu/MenuVO.h"

#include <optional>
#include <vector>

namespace velquo {

/// The menu functions, and which of them each role is offered.
class IMenuModel {
public:
    virtual ~IMenuModel() = default;

    /// Replaces the functions by those of the menu file.
    virtual void initmenus(const XmlElement& file) = 0;

    virtual void setTeacherConfig(std::vector<int> ids) = 0;
    virtual void setMemberConfig(std::vector<int> ids) = 0;
    virtual void setLeaderConfig(std::vector<int> ids) = 0;
    virtual const std::vector<int>& leaderConfig() const = 0;

    /// In the configured order; an id that the file lacks gives an empty entry.
    virtual std::vector<MenuVO> getMenusByRole(UserRoleType role) const = 0;
    virtual std::vector<MenuVO> getLeadMenus() const = 0;
    virtual std::optional<MenuVO> getMenuById(int id) const = 0;
};

} // namespace velquo
