/*
 * Gives the camera switch its skins and captions; the knob is hidden while the switch is off and
 * the user lacks the right to turn it on.
 */
#include "view/mview/switches/ButtonUserVideoView.h"

#include "app/config/LanguageUtil.h"

namespace velquo {

void ButtonUserVideoView::createChildren() {
    build("u_4_3", "u_4_4", LanguageUtil::getText(598));
}

void ButtonUserVideoView::showSettled() {
    knob_->setVisible(selected() || enabled());
    if (selected()) {
        base_->setSource("u_4_2");
        showCaption(LanguageUtil::getText(599), 0xFFFFFF);
    } else {
        base_->setSource(enabled() ? "u_4_1" : "u_4_3");
        showCaption(LanguageUtil::getText(598), enabled() ? 0xFABE08 : 0xD8D8D8);
    }
}

} // namespace velquo
