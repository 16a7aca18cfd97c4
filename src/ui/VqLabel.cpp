#include "ui/VqLabel.h"

#include "app/device/VqDeviceAssets.h"

namespace velquo {

int VqLabel::TEXT_HGAP() {
    return bySizeClass(7, 13);
}

std::shared_ptr<VqLabel> VqLabel::create(const QString& text, double width, double height, Container* parent, double x,
                                         double y, int size, Rgb color, TextAlign align) {
    auto label = make<VqLabel>();
    KxUILabelUtils::build(text, {width, height}, parent, {x, y}, size, color, align, label);
    return label;
}

void VqLabel::suitText() {
    setUiHeight(textField()->textHeight() + TEXT_VGAP);
    setUiWidth(textField()->textWidth() + TEXT_HGAP());
}

} // namespace velquo
