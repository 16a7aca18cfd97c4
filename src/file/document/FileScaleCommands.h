#pragma once

#include "file/FileCommand.h"
#include "file/events/DocumentViewEvents.h"
#include "view/model/IUIModel.h"

namespace velquo {

/// The base of the commands that scale and centre the shown document.
template <typename EventClass = Event>
class FileScaleCommand : public FileCommand<EventClass> {
protected:
    void centreContent() const {
        this->dispatch(DocumentContainerViewEvent{DocumentContainerViewEvent::CONTENT_CENTER,
                                                  QSizeF(uiModel->fileWidth, uiModel->fileHeight)});
    }

    void scaleContent(double scale) const {
        this->dispatch(DocumentContainerViewEvent{DocumentContainerViewEvent::UPDATE_SCALE, scale});
        centreContent();
    }

    Inject<IUIModel> uiModel{this};
};

/// Gives new content its file's stored scale; the first content of a file is fitted, but never enlarged.
class FileContentAdd2FileViewComplete : public FileScaleCommand<FileViewEvent> {
public:
    void execute() override;

private:
    double firstFit() const;
};

/// Fits the document to the width or to the whole of its area, by the UI model's fit mode.
class ChangeFileScaleCommand : public FileScaleCommand<> {
public:
    void execute() override;
};

/// Stores the size of the document area and centres the content in it, at the scale that it has.
class DocumentContainerResizeCommand : public FileScaleCommand<DocumentContainerViewEvent> {
public:
    void execute() override;
};

/// Applies a percentage from the scale slider.
class FileScalePanelValueChangeCommand : public FileScaleCommand<FileScalePanelEvent> {
public:
    void execute() override;
};

/// The fit-width button.
class FileToolbarHorizontalBtnClick : public FileScaleCommand<> {
public:
    void execute() override;
};

/// The fit-page button.
class FileToolbarFullBtnClick : public FileScaleCommand<> {
public:
    void execute() override;
};

/// Asks for the scale slider.
class FileToolbarScaleBtnClick : public Command<> {
public:
    void execute() override;
};

} // namespace velquo
