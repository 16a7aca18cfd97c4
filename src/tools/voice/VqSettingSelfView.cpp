/*
 * Builds the panel with the volume slider, the noise slider and the buttons for close, reset and
 * confirm. A drag travels from the slider through its row, which turns the position into the row's
 * own unit, to the panel's callback. Button presses leave as codes through one other callback. The
 * panel stores no settings and does not act on its own codes; new values reach the sliders through
 * setData, which needs the rows that createChildren makes.
 */
#include "tools/voice/VqSettingSelfView.h"

#include "app/config/LanguageUtil.h"
#include "configs/layout/VqUILayoutManager.h"
#include "service/constants/StreamConstants.h"
#include "session/setting/AudioSettingVO.h"
#include "ui/Centring.h"
#include "ui/VqButton.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"
#include "ui/drag/VqSilder.h"

#include <cmath>

namespace velquo {

namespace {

constexpr auto& LAYOUT = VqUILayoutManager::settingSelf;
constexpr double PERCENT = 100;
// The record counts noise suppression downwards from 0 to -30; the row reports it as a positive
// strength, hence the turned sign.
constexpr double MAX_NOISE_STRENGTH = -MicSettingConst::MAX_NOISE;
constexpr Rgb CAPTION_COLOR = 0xFFFFFF;

} // namespace

void VqSettingSelfSilderItemView::createChildren() {
    const auto label = addFittedLabel(*this, text_, LAYOUT.getBtnFontSize());
    slider_ = addChild(make<VqExtendSilder>(LAYOUT.getSilderExtend()));
    slider_->skinByClass(VqButton::create("s_5_3", "s_5_3"), VqImage::create("s_5_1"), VqImage::create("s_5_2"));
    // Room for four Chinese characters, so that the sliders line up behind shorter captions too.
    const int captionWidth = std::max(label->uiWidth(), 4 * LAYOUT.getBtnFontSize() + VqUILayoutManager::getTextGap());
    slider_->setPosition(captionWidth + LAYOUT.getItemSpace(), centredIn(label->uiHeight(), slider_->uiHeight()));
    // The slider works from 0 to 1 and the rows in percent. The virtual valueAt then gives the
    // unit to report: a thumb at 0.5 is 50 percent, which is volume 50 or noise strength 15.
    slider_->onChangeFunc = {this, [this](double position) { onChange_(valueAt(position * PERCENT)); }};
}

void VqSettingSelfSilderItemView::setValue(double percent) {
    slider_->setValue(percent / PERCENT);
}

VqSettingSelfRecordView::VqSettingSelfRecordView(Callback<double> onChangeFun)
    : VqSettingSelfSilderItemView(LanguageUtil::getText(301), std::move(onChangeFun)) {}

VqSettingSelfNoiseView::VqSettingSelfNoiseView(Callback<double> onChangeFun)
    : VqSettingSelfSilderItemView(LanguageUtil::getText(544), std::move(onChangeFun)) {}

/// To two decimals, so that the ends and the round values of the slider survive the cut to an integer.
double VqSettingSelfNoiseView::valueAt(double percent) const {
    // At 50 percent this is round(30 * 50) / 100 = 15. A thumb at 33.333 percent gives
    // round(999.99) / 100 = 10, where the bare product would stay just below 10 and be cut to 9.
    return std::round(MAX_NOISE_STRENGTH * percent) / PERCENT;
}

void VqSettingSelfTitleView::createChildren() {
    ToolDialogTitle::createChildren();
    setlael(LanguageUtil::getText(220));
}

void VqSettingSelfView::createChildren() {
    const auto dialog = addDialog("s_6_1");
    dialog->addChild(make<VqSettingSelfTitleView>(dialog->uiWidth()));
    dialog->addChild(make<VqSettingSelfCloseBtnView>(report(VoicePanelCode::CLOSE), dialog->uiWidth()));
    addSliders(*dialog);
    addButtons(*dialog);
}

void VqSettingSelfView::addSliders(Container& dialog) {
    // The callback member is read at each drag, not copied here, so the owner may set or replace
    // it after the panel has been built.
    const Callback<double> onVolume{this, [this](double percent) { onLyFunc(percent); }};
    recordRow_ = dialog.addChild(make<VqSettingSelfRecordView>(onVolume));
    recordRow_->setPosition(LAYOUT.getItemRecordXY());

    const Callback<double> onNoise{this, [this](double strength) { onZyFunc(strength); }};
    noiseRow_ = dialog.addChild(make<VqSettingSelfNoiseView>(onNoise));
    noiseRow_->setPosition(LAYOUT.getItemNoiseXY());
}

void VqSettingSelfView::addButtons(Container& dialog) {
    const QPoint place = LAYOUT.getBtnResetXY();
    // Reset only reports its code. The sliders stay where they are until someone calls setData.
    const auto reset =
        VqButton::create("s_3_1", "s_3_2", {}, &dialog, place.x(), place.y(), report(VoicePanelCode::RESET));
    reset->setCaption(LanguageUtil::getText(545), LAYOUT.getBtnFontSize(), CAPTION_COLOR);

    // Confirm follows reset on the same line, so its place depends on the width of the reset
    // button, which must exist first.
    const int confirmX = place.x() + reset->uiWidth() + LAYOUT.getBtnSpace();
    const auto confirm =
        VqButton::create("s_2_1", "s_2_2", {}, &dialog, confirmX, place.y(), report(VoicePanelCode::CONFIRM));
    confirm->setCaption(LanguageUtil::getText(332), LAYOUT.getBtnFontSize(), CAPTION_COLOR);
}

Callback<> VqSettingSelfView::report(VoicePanelCode code) {
    return {this, [this, code] { onClickFun(code); }};
}

void VqSettingSelfView::setData(const AudioSettingVO& setting) {
    // Undoes both the sign and the scale: a noise level of -15 gives -100 * -15 / 30 = 50 percent.
    // The volume is a percentage already.
    noiseRow_->setValue(-PERCENT * setting.noiseLevel / MAX_NOISE_STRENGTH);
    recordRow_->setValue(setting.volume);
}

} // namespace velquo
