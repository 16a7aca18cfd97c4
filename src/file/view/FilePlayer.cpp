/*
 * Builds a row of five buttons from one table and turns each tap into an event that carries the
 * current file's id. The table, the button array and the slot names share one order, so a slot
 * number picks out the same button in each of them. A tap on any button but the first sets a flag
 * that keeps the first one visible through the next page update. That update clears the flag, so a
 * further one without a tap hides the button again.
 */
#include "file/view/FilePlayer.h"

#include "app/config/LanguageUtil.h"
#include "app/device/VqDeviceAssets.h"
#include "file/events/DocumentViewEvents.h"
#include "ui/VqBoxes.h"
#include "ui/VqButton.h"

namespace velquo {
namespace {

struct ButtonDesign {
    EventType tap;
    /// Up and down.
    std::array<const char*, 2> skins;
    int textId;
    int labelX;
    Rgb labelColor = 0x666666;
};

// The order must be that of `Slot`: entry 1, with the skins fp_2_1 and fp_2_2, becomes
// `buttons_[UP_FRAME]`.
constexpr std::array<ButtonDesign, FilePlayer::SLOT_COUNT> BUTTONS{{
    {.tap = FilePlayerEvent::TEACHER_BTN_CLICK,
     .skins = {"fp_1_1", "fp_1_2"},
     .textId = 611,
     .labelX = 40,
     .labelColor = 0xFFFFFF},
    {.tap = FilePlayerEvent::UP_FRAME, .skins = {"fp_2_1", "fp_2_2"}, .textId = 609, .labelX = 31},
    {.tap = FilePlayerEvent::NEXT_FRAME, .skins = {"fp_3_1", "fp_3_2"}, .textId = 610, .labelX = 18},
    {.tap = FilePlayerEvent::PREV_PAGE, .skins = {"fp_4_1", "fp_4_2"}, .textId = 359, .labelX = 34},
    {.tap = FilePlayerEvent::NEXT_PAGE, .skins = {"fp_5_1", "fp_5_2"}, .textId = 360, .labelX = 12},
}};

std::shared_ptr<VqButton> createButton(const ButtonDesign& design, Callback<> onTap) {
    auto button = VqButton::create(design.skins[0], design.skins[1], {}, nullptr, 0, 0, std::move(onTap));
    button->setCaption(LanguageUtil::getText(design.textId), scaled(12), design.labelColor);
    button->label()->setPosition(scaled(design.labelX), button->label()->y() + scaled(2));
    return button;
}

} // namespace

void FilePlayer::init() {
    const auto row = addChild(make<VqHBox>());
    row->setSpace(scaled(10));
    for (std::size_t slot = 0; slot < BUTTONS.size(); ++slot) {
        buttons_[slot] = createButton(BUTTONS[slot], {this, [this, slot] { onTap(BUTTONS[slot].tap); }});
        row->addElement(buttons_[slot]);
    }
    setSize(row->width(), row->height());
    // Comes last because it reaches into `buttons_`, which the loop has to fill first.
    reset();
}

void FilePlayer::reset() {
    hide();
    fileId_ = 0;
    // Cleared before the update, which would otherwise show the first button although the document
    // is forgotten.
    changeCurrentPageBySelf_ = false;
    updateCurrentPage();
}

void FilePlayer::updateCurrentPage() {
    buttons_[TEACHER_PAGE]->setVisible(std::exchange(changeCurrentPageBySelf_, false));
}

void FilePlayer::updateFrameBtns(bool shown) {
    buttons_[UP_FRAME]->setVisible(shown);
    buttons_[DOWN_FRAME]->setVisible(shown);
}

void FilePlayer::onTap(EventType type) {
    // Set before the event goes out, so that a listener that calls `updateCurrentPage` at once
    // finds the flag of this very tap.
    changeCurrentPageBySelf_ = type != FilePlayerEvent::TEACHER_BTN_CLICK;
    buttons_[TEACHER_PAGE]->setVisible(changeCurrentPageBySelf_);
    dispatchEvent(FilePlayerEvent{type, fileId_});
}

} // namespace velquo
