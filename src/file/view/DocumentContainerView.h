#pragma once

#include "ui/VelquoSprite.h"

namespace velquo {

class FilePlayer;
class FileScaleSliderPanel;
class FileToolbar;
class FileView;
class PaintToolView;
class PaintView;
class VqImage;
class VqScaleSprite;
class WaitngView;

/// The document tab: the open document under its drawings in a layer that zooms and pans, with the drawing tools and
/// the page player above. Without a document it shows a picture.
class DocumentContainerView : public VelquoSprite {
public:
    /// Places the parts; `resize` must follow.
    void setSize(double width, double height) override;
    /// Reports the area that is left for the document.
    void resize() override;

    /// A ring that is open stays as it is.
    void openLoading(const QString& text = {});
    void onCloseLoading();
    bool isLoading() const { return loadingCircle_ != nullptr; }

    /// Shows the background picture exactly while there is no content, and gives the canvas the content's size.
    void followContent();
    void setPaintPage(int fileId, int filePage);
    void showFileScalePanel();

    VqScaleSprite& zoomLayer() const { return *zoomLayer_; }
    const FileView& fileView() const { return *fileView_; }

protected:
    void init() override;

private:
    void resetPaintSize();

    std::shared_ptr<VqImage> background_;
    std::shared_ptr<VqScaleSprite> zoomLayer_;
    std::shared_ptr<FileView> fileView_;
    std::shared_ptr<PaintView> paintView_;
    std::shared_ptr<PaintToolView> paintTool_;
    std::shared_ptr<FileToolbar> fileToolbar_;
    std::shared_ptr<FileScaleSliderPanel> fileScalePanel_;
    std::shared_ptr<FilePlayer> filePlay_;
    std::shared_ptr<WaitngView> loadingCircle_;
};

} // namespace velquo
