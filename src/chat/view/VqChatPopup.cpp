/*
 * Ties a pop-up's visibility to its watch for taps outside it.
 */
#include "chat/view/VqChatPopup.h"

namespace velquo {

void VqChatPopup::open() {
    setVisible(true);
    outsideTap_.watch();
}

void VqChatPopup::hide() {
    setVisible(false);
    outsideTap_.stopWatching();
}

} // namespace velquo
