#pragma once

#include "view/alert/AlertBox.h"

namespace velquo {

/// The classroom's one alert box. It takes the name of the request that it shows.
class Alert : public AlertBox {
public:
    void openAlert(const AlertVO& request);
};

/// Tells at start that the network cannot be reached. Any of its buttons ends the application.
class NoNetWorkAlert : public AlertBox {
public:
    /// Takes only the name and the kinds of the buttons from the request. No language is loaded yet, so the wording is
    /// the alert's own.
    void openAlert(const AlertVO& request);
};

} // namespace velquo
