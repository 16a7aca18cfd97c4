#pragma once

#include "view/contact/TopContactVO.h"

#include <optional>

namespace velquo {

/// The service contacts of the contact file.
class IContectModel {
public:
    virtual ~IContectModel() = default;

    /// Replaces the contacts by those of the file; an empty document leaves them.
    virtual void initContects(const XmlElement& file) = 0;
    [[nodiscard]] virtual std::optional<TopContactVO> getContectById(int id) const = 0;
};

} // namespace velquo
