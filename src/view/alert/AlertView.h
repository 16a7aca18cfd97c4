#pragma once

#include "ui/VqSprite.h"

namespace velquo {

class Alert;
class HandUpListPanel;
struct AlertVO;
struct UserVO;

/// The topmost layer of the classroom: it holds at most one alert, and the list of raised hands.
class AlertView : public VqSprite {
public:
    /// Replaces an alert that is showing.
    void showAlet(const AlertVO& request);
    void removeAletByName(const QString& name);
    void removeAlet();

    /// An empty list changes nothing.
    void showHandList(const std::vector<std::shared_ptr<UserVO>>& users);
    void removeHandList();

    void resize() override;
    void setSize(double width, double height) override;

protected:
    void createChildren() override;

private:
    void placeHandList();

    std::shared_ptr<Alert> alert_;
    std::shared_ptr<HandUpListPanel> handList_;
};

} // namespace velquo
