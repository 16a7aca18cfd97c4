/*
 * Links the centre to the bus: its size and tab reports go out, while tab requests and media
 * player events come in as calls on the view.
 */
#include "view/centre/CenterViewMediator.h"

#include "file/events/MediaEvents.h"
#include "view/centre/CenterEvents.h"

namespace velquo {

void CenterViewMediator::onRegister() {
    forwardToBus(
        {CenterViewEvent::RESIZE, CenterViewEvent::SELECT_VIEW_TO_DOCUMENT, CenterViewEvent::SELECT_VIEW_TO_ANOTHER});
    addContextListener(CentViewUpdateToViewEvent::UPDATE,
                       [this](CentViewUpdateToViewEvent& event) { view().showCurrentTabView(event.topTabType); });
    addContextListener(MediaPlayerEvent::OPEN, [this] { view().showMediaPlayer(); });
    addContextListener(MediaPlayerEvent::CLOSE, [this] { view().hideMediaPlayer(); });
}

} // namespace velquo
