#pragma once

#include <QString>

#include <memory>

namespace velquo {

class Stage;

/// Holds the web view in which the portal page runs.
class IWebModel {
public:
    virtual ~IWebModel() = default;

    /// Replaces the web view by a new one, off screen. Throws `std::runtime_error` without a web engine.
    virtual void init(const std::shared_ptr<Stage>& stage) = 0;
    virtual void load(const QString& url) = 0;
};

} // namespace velquo
