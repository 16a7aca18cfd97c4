#pragma once

namespace velquo {

/// What every view of the pad offers to its parent.
class IUIComponent {
public:
    virtual ~IUIComponent() = default;

    /// Lays the component out again.
    virtual void resize() = 0;
    virtual void moveto(double x, double y) = 0;
    virtual void setSize(double width, double height) = 0;
    virtual void updateLanguage() = 0;
    virtual void destroy() = 0;
};

} // namespace velquo
