/*
 * Provides what the round bars share: the grey disc, and a list kept as two clips, one for each
 * side. `create` has to run before the other methods reach for the clips. Opening concerns only
 * the side in use, while hiding and tap handlers cover both.
 */
#include "paint/bars/PaintBar.h"

#include "app/device/VqDeviceAssets.h"
#include "kxlibrary/managers/DomainClass.h"
#include "platform/movie/MovieClip.h"

namespace velquo {

void PopupList::create(Container& bar, const QString& firstClip, const QString& secondClip) {
    clips_ = {bar.addChild(DomainClass::getMovieClip(firstClip)), bar.addChild(DomainClass::getMovieClip(secondClip))};
    for (const auto& clip : clips_)
        clip->setScale(scaled(1));
    hide();
}

void PopupList::onTap(const QString& childName, const Listener& handler) {
    for (const auto& clip : clips_)
        clip->getChildByName(childName)->addEventListener(PointerEvent::CLICK, handler);
}

void PopupList::useFirstSide(bool first) {
    const std::size_t side = first ? 0 : 1;
    // `exchange` returns the old side, so an open list closes only if the side really changes.
    if (std::exchange(side_, side) != side)
        hide();
}

bool PopupList::isOpen() const {
    return clips_[side_]->visible();
}

void PopupList::hide() {
    for (const auto& clip : clips_) {
        clip->setVisible(false);
        clip->gotoAndStop(1);
    }
}

void PopupList::toggle() {
    if (isOpen()) {
        hide();
        return;
    }
    clips_[side_]->setVisible(true);
    clips_[side_]->gotoAndPlay(1);
}

double PaintBar::discRadius() {
    return scaled(25);
}

std::shared_ptr<Sprite> PaintBar::addDisc() {
    const auto disc = addChild(make<Sprite>());
    disc->setName("focusContainer");
    disc->graphics().beginFill(0x777775);
    // Centred one radius in from both edges, the disc has its top left corner at the sprite's
    // origin.
    disc->graphics().drawCircle(discRadius(), discRadius(), discRadius());
    return disc;
}

} // namespace velquo
