#pragma once

#include "file/FileCommand.h"
#include "file/events/FileEvents.h"

namespace velquo {

class IUIModel;

/// The base of the commands that hand loaded content to the document view.
class LoadCompleteCommand : public FileCommand<FileLoadEvent> {
protected:
    void show(std::shared_ptr<Node> content) const;
};

/// Wraps an animation movie in its container.
class NormalSwfLoadCompleteCommand : public LoadCompleteCommand {
public:
    void execute() override;
};

/// Passes a picture on, unless the document has moved to another page meanwhile.
class ImageLoadCompleteCommand : public LoadCompleteCommand {
public:
    void execute() override;
};

/// Wraps a presentation player in its container.
class PPTLoadCompleteCommand : public LoadCompleteCommand {
public:
    void execute() override;
};

/// Makes the container that shows a presentation as pictures.
class VqPPTLoadCompleteCommand : public LoadCompleteCommand {
public:
    void execute() override;

protected:
    Inject<IUIModel> uiModel{this};
};

/// Stores the totals that a ready container has found, and brings it to the document's page.
class SwfReadyCommand : public FileCommand<SwfFileEvent> {
public:
    void execute() override;

protected:
    virtual bool takesFrameTable(const DocumentVO& /*document*/) const { return true; }
};

/// A presentation on the pad keeps the frame table that came with its record.
class SwfReady4PadCommand : public SwfReadyCommand {
protected:
    bool takesFrameTable(const DocumentVO& document) const override { return document.isKids; }
};

/// Tells the room of a page or frame that a movie has reached by itself; of a page, only on its opener's client.
class SwfChangeCommand : public FileCommand<SwfFileEvent> {
public:
    void execute() override;
};

/// The pad binds frame changes to it too.
class SwfChange4PadCommand : public SwfChangeCommand {};

} // namespace velquo
