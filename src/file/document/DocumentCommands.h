#pragma once

#include "app/content/IResModel.h"
#include "file/FileCommand.h"
#include "file/events/FileEvents.h"

namespace velquo {

class IUIModel;

/// The base of the commands that fetch a document's content.
class DocumentCommand : public FileCommand<FileEvent> {
protected:
    using Document = std::shared_ptr<DocumentVO>;

    /// Asks the loader for the movie or the current page; the content comes in a load-completion event.
    void requestContent(const Document& document) const;
    /// Tells the document's container its page and frame.
    void syncContainer(const DocumentVO& document) const;

private:
    Inject<IResModel> resModel{this};
};

/// Makes a document the room's focus, loads it and moves the drawing layer to its page.
class OpenFileCommand : public DocumentCommand {
public:
    void execute() override;

protected:
    virtual void openPresentation(const Document& document) { requestContent(document); }

private:
    void open(const Document& document);
};

/// Shows a document again at its current page and frame.
class SyncFileCommand : public DocumentCommand {
public:
    void execute() override;

protected:
    virtual void syncPresentation(const Document& document) { syncOrLoad(document); }

private:
    void syncOrLoad(const Document& document);
};

/// Ends the showing of a document.
class CloseFileCommand : public FileCommand<FileEvent> {
public:
    void execute() override;
};

/// On the pad a presentation is a set of pictures, which its container loads itself.
class VqOpenFileCommand : public OpenFileCommand {
public:
    void execute() override;

protected:
    void openPresentation(const Document& document) override;
};

/// Makes a presentation's container when none is shown.
class VqSyncFileCommand : public SyncFileCommand {
protected:
    void syncPresentation(const Document& document) override;
};

/// Also forgets the current presentation.
class VqCloseFileCommand : public CloseFileCommand {
public:
    void execute() override;

protected:
    Inject<IUIModel> uiModel{this};
};

} // namespace velquo
