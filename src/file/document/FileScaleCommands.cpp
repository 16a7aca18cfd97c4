/*
 * Keeps the document's scale in step between the UI model, the view, the toolbar and the slider. A
 * scale is a factor in the model and the view, and a percentage in the toolbar and the slider. New
 * content, the fit buttons and the slider each arrive at a scale, and `scaleContent` applies it
 * and centres the content again.
 */
#include "file/document/FileScaleCommands.h"

#include <algorithm>
#include <cmath>

namespace velquo {
namespace {

constexpr double SMALLEST_FIT = 0.5;

int percentOf(double scale) {
    return toInt32(scale * 100);
}

double widthFit(const UIState& ui) {
    return ui.fileViewWidth / ui.fileWidth;
}

// The smaller ratio lets both sides fit: an 800 by 600 area and a 1000 by 1000 page give 0.8 and
// 0.6, so 0.6.
double pageFit(const UIState& ui) {
    return std::min(widthFit(ui), ui.fileViewHeight / ui.fileHeight);
}

FileToolbarEvent toolbarScale(double percent) {
    FileToolbarEvent event{FileToolbarEvent::UPDATE_SCALE};
    event.scale = percent;
    return event;
}

FileToolbarEvent toolbarSelection(EventType button, bool selected) {
    FileToolbarEvent event{button};
    event.selected = selected;
    return event;
}

FileScalePanelEvent sliderScale(double percent) {
    return {FileScalePanelEvent::UPDATE, percent};
}

} // namespace

void FileContentAdd2FileViewComplete::execute() {
    uiModel->fileWidth = event().contentW;
    uiModel->fileHeight = event().contentH;
    const auto stored = uiModel->getFileScale(event().fileId);
    // A missing scale compares as less than 0, so it leads to `firstFit` just as a stored 0 does.
    const double scale = stored > 0 ? *stored : firstFit();
    dispatch(toolbarScale(percentOf(scale)));
    dispatch(sliderScale(percentOf(scale)));
    scaleContent(scale);
}

double FileContentAdd2FileViewComplete::firstFit() const {
    const double fit = pageFit(*uiModel);
    // Returns without storing, so the file's next content is fitted afresh.
    if (std::isnan(fit))
        return 1; // The area has not been measured yet.
    // A fit of 0.3 becomes 0.5, and a fit of 2 becomes 1.
    const double scale = std::clamp(fit, SMALLEST_FIT, 1.0);
    uiModel->setFileScale(event().fileId, scale);
    return scale;
}

void ChangeFileScaleCommand::execute() {
    const bool toWidth = uiModel->fileScaleStatus == UIConstants::FILE_SCALE_HORIZONTAL;
    const double fit = toWidth ? widthFit(*uiModel) : pageFit(*uiModel);
    // A zero content size gives infinity or NaN, which must not reach the stored scale.
    if (!std::isfinite(fit))
        return;
    // There is no upper limit here, so small content is enlarged.
    const double scale = std::max(fit, SMALLEST_FIT);
    uiModel->setFileScale(focusDocumentId(), scale);
    scaleContent(scale);
    dispatch(toolbarScale(percentOf(scale)));
    // The button is lit only if the fit was really reached: a fit of 0.3 is raised to 0.5, and 50
    // differs from 30.
    dispatch(toolbarSelection(toWidth ? FileToolbarEvent::SELECT_HORIZONTAL : FileToolbarEvent::SELECT_FULL,
                              percentOf(scale) == percentOf(fit)));
    dispatch(sliderScale(percentOf(scale)));
}

void DocumentContainerResizeCommand::execute() {
    // Throws `std::bad_variant_access` unless the event holds a size.
    const QSizeF area = std::get<QSizeF>(event().value);
    uiModel->fileViewWidth = area.width();
    uiModel->fileViewHeight = area.height();
    centreContent();
}

void FileScalePanelValueChangeCommand::execute() {
    const double scale = event().scale / 100;
    uiModel->fileScaleStatus = UIConstants::FILE_SCALE_SLIDER;
    uiModel->setFileScale(focusDocumentId(), scale);
    scaleContent(scale);
    dispatch(toolbarScale(event().scale));
    dispatch(toolbarSelection(FileToolbarEvent::SELECT_FULL, false));
    dispatch(toolbarSelection(FileToolbarEvent::SELECT_HORIZONTAL, false));
}

void FileToolbarHorizontalBtnClick::execute() {
    // `ChangeFileScaleCommand` reads the mode from the model, so it is stored first.
    uiModel->fileScaleStatus = UIConstants::FILE_SCALE_HORIZONTAL;
    run<ChangeFileScaleCommand>();
}

void FileToolbarFullBtnClick::execute() {
    uiModel->fileScaleStatus = UIConstants::FILE_SCALE_AUTO;
    run<ChangeFileScaleCommand>();
}

void FileToolbarScaleBtnClick::execute() {
    dispatch(DocumentContainerViewEvent{DocumentContainerViewEvent::SHOW_FILE_SCALE_SLIDER_PANEL});
}

} // namespace velquo
