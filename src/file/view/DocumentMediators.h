#pragma once

#include "platform/wiring/Mediator.h"

#include <QString>

namespace velquo {

class DocumentContainerView;
class FilePlayer;
class FileScaleSliderPanel;
class FileToolbar;
class FileView;
class IFileModel;
struct FileEvent;
struct FileLoadEvent;
struct FilePlayerEvent;
struct LoadEvent;

/// Lays the document tab out, applies scales to it, and shows its ring while content loads.
class DocumentContainerViewMediator : public Mediator<DocumentContainerView> {
protected:
    void onRegister() override;

private:
    void followScale();
    void followPainting();
    void followLoading();
    void onLoadStart(const FileLoadEvent& start);
    void onLoadComplete(const FileLoadEvent& completion);
    void onLoadError(const LoadEvent& error);
    void onContentChanged();
    void relayout();

    Inject<IFileModel> fileModel{this};
    /// The address that the ring waits for.
    QString awaitedPath_;
};

/// Tells the file view its current file, and brings it content and syncs.
class FileViewMediator : public Mediator<FileView> {
protected:
    void onRegister() override;

private:
    void onShowFile(FileEvent& event);
    void onClose(const FileEvent& event);
};

/// Shows the page player and keeps its buttons in step with the document.
class FilePlayerMediator : public Mediator<FilePlayer> {
protected:
    void onRegister() override;

private:
    void onOpen(const FilePlayerEvent& event);
};

/// Shows the fit buttons while a document is open and its tab is shown.
class FileToolbarMediator : public Mediator<FileToolbar> {
protected:
    void onRegister() override;

private:
    int openFileId_ = 0;
};

/// Passes percentages to and from the scale slider.
class FileScaleSliderPanelMediator : public Mediator<FileScaleSliderPanel> {
protected:
    void onRegister() override;
};

} // namespace velquo
