#pragma once

#include "view/contact/IContectModel.h"

#include <map>

namespace velquo {

/// Keeps the service contacts by id.
class ContectModel : public IContectModel {
public:
    void initContects(const XmlElement& file) override;
    [[nodiscard]] std::optional<TopContactVO> getContectById(int id) const override;

private:
    std::map<int, TopContactVO> contacts_;
};

} // namespace velquo
