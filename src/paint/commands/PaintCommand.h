#pragma once

#include "paint/PaintEvents.h"
#include "platform/wiring/Command.h"

namespace velquo {

class IFileModel;
class PaintModel;

/// The base of the commands of the paint flow.
template <typename EventClass = Event>
class PaintCommand : public Command<EventClass> {
protected:
    void refreshCounts(int fileId, int page) const {
        this->dispatch(PaintEvent{PaintEvent::UPDATE_PAINT_PAGE_COUNT, {}, fileId, page});
    }

    Inject<PaintModel> paintModel{this};
    Inject<IFileModel> fileModel{this};
};

} // namespace velquo
