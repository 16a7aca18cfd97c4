/*
 * Draws the results of a vote as one bar for each option over a common base line, with an OK
 * button below. The answers arrive as bit masks; setData collects the voters of each option, whose
 * number sets the height of the bar and whose names become its tip. The line and the button are
 * made once, while the bars and their tips are rebuilt with each call.
 */
#include "tools/vote/TheVoteEndView.h"

#include "app/config/LanguageUtil.h"
#include "app/device/VqDeviceAssets.h"
#include "platform/base/Concat.h"
#include "tools/dialog/ToolDialogParts.h"
#include "ui/Centring.h"
#include "ui/VqButton.h"
#include "ui/VqLabel.h"

#include <array>

namespace velquo {

namespace {

// Indexed by option, so it needs a colour for each option up to MAX_OPTIONS.
constexpr std::array<Rgb, VoteConst::MAX_OPTIONS> OPTION_COLORS{0x83CE35, 0x2ABBE4, 0xFABE08, 0xFF6766};
constexpr Rgb BASE_LINE_COLOR = 0xDDDDD9;
constexpr int BASE_LINE_Y = 230;
constexpr int BAR_WIDTH = 20;
constexpr double FULL_BAR_HEIGHT = 100;
constexpr int TIP_WIDTH = 80;

void addBarLabel(Container& item, const QString& text, double y) {
    // Wider than the bar, so that a count of three digits is not cut.
    constexpr int WIDTH = 2 * BAR_WIDTH;
    const auto label = VqLabel::create(text, WIDTH, 20, &item, centredIn(BAR_WIDTH, WIDTH), y, 12, DIALOG_TEXT_COLOR);
    label->setMouseEnabled(false);
    label->setMouseChildren(false);
}

QStringList votersFor(int option, const std::vector<VoteAnswer>& rows) {
    QStringList names;
    for (const VoteAnswer& row : rows)
        if (row.result & (1 << option))
            names.append(row.userName);
    return names;
}

} // namespace

std::shared_ptr<VqButton> addVoteButton(Container& parent, QSize panelSize, const QString& caption,
                                        Callback<> onClick) {
    auto button = VqButton::create("c_2_1", "c_2_2", {}, &parent, 0, 0, std::move(onClick));
    button->setCaption(caption, scaled(12), 0xFFFFFF);
    // The button is centred by its own width, so it has to be created before it can be placed.
    button->setPosition(centredIn(panelSize.width(), button->uiWidth()),
                        panelSize.height() - scaled(30) - button->uiHeight());
    return button;
}

QString optionLetter(int option) {
    return QChar('A' + option);
}

ResultItem::ResultItem(int option, int count, int total) {
    // The height is the share of all answers: 3 of 4 give 75. With several choices allowed, the
    // bars together may exceed 100. Without answers there is no division by zero, just an empty
    // bar.
    const double height = total > 0 ? FULL_BAR_HEIGHT * count / total : 0;
    graphics().beginFill(OPTION_COLORS.at(option));
    // The bar grows upwards from the origin, hence the negative y.
    graphics().drawRect(0, -height, BAR_WIDTH, height);
    graphics().endFill();
    addBarLabel(*this, optionLetter(option), 0);
    addBarLabel(*this, toText(count), -height - 20);
}

void TheVoteEndView::constructed() {
    graphics().lineStyle(1, BASE_LINE_COLOR);
    graphics().moveTo(scaled(40), scaled(BASE_LINE_Y));
    graphics().lineTo(scaled(340), scaled(BASE_LINE_Y));
    addVoteButton(*this, panelSize_, LanguageUtil::getText(122), {this, [this] { onOk_(); }});
    // The bars have their own container, so that clearing them leaves the button in place.
    bars_ = addChild(make<Sprite>());
}

void TheVoteEndView::setData(const std::vector<VoteAnswer>& rows, int size) {
    bars_->removeChildren();
    tips_.clear();
    for (int option = 0; option < std::min(size, VoteConst::MAX_OPTIONS); ++option) {
        const QStringList names = votersFor(option, rows);
        const auto item =
            bars_->addChild(make<ResultItem>(option, static_cast<int>(names.size()), static_cast<int>(rows.size())));
        // Unscaled, the bars stand at x 75, 145, 215 and 285. The item draws itself in unscaled
        // units, and the scale set next enlarges bar and labels together.
        item->setPosition(scaled(75 + 70 * option), scaled(BASE_LINE_Y));
        item->setScale(scaled(1));
        // The tip registers its own address as a listener, so it must not move in memory; a list
        // keeps its elements in place. The tip's parent is this view, not the bar, so the bar's
        // scale does not apply to it.
        tips_.emplace_back(names.join('\n'), *item, shared(this), TIP_WIDTH);
    }
}

} // namespace velquo
