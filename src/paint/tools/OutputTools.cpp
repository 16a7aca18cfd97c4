#include "paint/tools/OutputTools.h"

#include "paint/tools/PaintSprite.h"
#include "platform/text/TextField.h"

namespace velquo {

void BaseDrawOut::setData(const PaintVO& record) {
    auto display = PaintSprite::find(*canvas_, record.paintId);
    const bool deleted = record.cmdType == PaintConst::DELETE;
    if (display && (deleted || display->paint().paintObjectType != record.paintObjectType))
        std::exchange(display, nullptr)->destroy();
    if (deleted)
        return;

    if (!display)
        display = canvas_->addChild(make<PaintSprite>());
    display->setPaint(record);
    display->setPosition(record.x, record.y);
    draw(*display, record);
    display->freshBg();
}

void DrawOutFreeLine::draw(PaintSprite& display, const PaintVO& record) {
    Graphics& pen = display.drawing();
    pen.clear();
    pen.lineStyle(record.style.thickness, record.style.color, record.style.alpha);
    const std::vector<double>& track = record.track;
    if (track.size() >= 2)
        pen.moveTo(track[0], track[1]);
    for (std::size_t i = 2; i + 1 < track.size(); i += 2)
        pen.lineTo(track[i], track[i + 1]);
}

void DrawOutText::setData(const PaintVO& record) {
    if (!record.text.isEmpty())
        BaseDrawOut::setData(record);
}

void DrawOutText::draw(PaintSprite& display, const PaintVO& record) {
    styleTextField(display, record.style, canvasKind_)->setText(record.text);
}

void DrawOutBaton::draw(PaintSprite& display, const PaintVO& record) {
    display.showIcon(mouseIcon_);
    display.setRotation(record.rotation);
    canvas_->addChild(shared(&display));
}

} // namespace velquo
