/*
 * Builds the rows of the message list: bubbles with head, name and time, and strips of plain text.
 * Both kinds go through the same steps: update sets the markup in a box of fixed height,
 * layOutWithin lays it out as far as the budget allows, and arrange grows the box and places the
 * rest by the text's final height. So arrange belongs after the layout is done. The helpers
 * startMarkup, layOutMarkup and fitToMarkup carry these steps for both.
 */
#include "chat/view/list/ChatItemViews.h"

#include "app/config/LanguageUtil.h"
#include "app/utils/TimeUtils.h"
#include "chat/richtext/RichTextArea.h"
#include "configs/layout/VqUILayoutManager.h"
#include "platform/base/Concat.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"
#include "view/mview/parts/HeadPictures.h"

#include <QRegularExpression>

namespace velquo {
namespace {

constexpr const auto& layout = VqUILayoutManager::chatView;
constexpr double INITIAL_TEXT_HEIGHT = 100;
/// Holds the longest message that can be typed. The ground of an item is one bitmap, which a peer must not inflate.
constexpr int MAX_TEXT_HEIGHT = 2400;
/// From the edge of a ring's skin to the ring.
constexpr int RING_MARGIN = 4;
/// The name and the time share one line.
constexpr int MAX_LABEL_WIDTH = 136;

struct RoleSkins {
    const char* ring;
    const char* ownBubble;
    const char* otherBubble;
};

// A role without a case of its own gets the seventh set, so there is always a skin to draw.
RoleSkins skinsOf(UserRoleType role) {
    switch (role) {
    case UserRoleType::TECH_SUPPORT: return {"c_x_1_1", "c_x_2_1", "c_x_3_1"};
    case UserRoleType::VIP_GUEST: return {"c_x_1_2", "c_x_2_2", "c_x_3_2"};
    case UserRoleType::TEACHER: return {"c_x_1_3", "c_x_2_3", "c_x_3_3"};
    case UserRoleType::AUDITOR: return {"c_x_1_4", "c_x_2_4", "c_x_3_4"};
    case UserRoleType::TRIAL:
    case UserRoleType::TRIAL_ALL: return {"c_x_1_5", "c_x_2_5", "c_x_3_5"};
    case UserRoleType::TRIAL_MEMBER: return {"c_x_1_6", "c_x_2_6", "c_x_3_6"};
    default: return {"c_x_1_7", "c_x_2_7", "c_x_3_7"};
    }
}

/// Empty for a time stamp that is no date: it comes from the sender.
QString timeText(double timeStamp) {
    constexpr double YEAR_10000 = 253402300800000;
    // The test is a negated range so that NaN, which fails both comparisons, is refused too and
    // never reaches llround. A stamp of 0 passes.
    if (!(timeStamp >= 0 && timeStamp < YEAR_10000))
        return {};
    return Utility::getTimeStr(QDateTime::fromMSecsSinceEpoch(std::llround(timeStamp)));
}

/// Sets the markup in a box of fixed height, so that only the first lines are laid out now.
void startMarkup(RichTextEx& text, const QString& markup) {
    text.setHeight(INITIAL_TEXT_HEIGHT);
    text.setRichText(layout.getChatItemSize(markup));
}

bool layOutMarkup(const RichTextEx& text, const TurnBudget& budget) {
    // The limit has to match the one in fitToMarkup; with a lower one, the box could grow over
    // lines that are not laid out yet.
    return text.textField()->layOutWithin(budget, scaled(MAX_TEXT_HEIGHT));
}

void fitToMarkup(RichTextEx& text) {
    text.growWithText(scaled(MAX_TEXT_HEIGHT));
}

std::shared_ptr<VqLabel> addLabel(Container& parent, const QString& text, double y, Rgb color, TextAlign align) {
    auto label = VqLabel::create({}, 0, 0, &parent, 0, y, layout.getChatOutBoxItemTextFontSize(), color, align);
    label->setTextWithin(text.simplified(), scaled(MAX_LABEL_WIDTH));
    return label;
}

} // namespace

void VqChatItemHeadIconView::createChildren() {
    headIcon_ = addChild(make<HeadIcon>(shared(this)));
    const auto ring = VqImage::create(skinsOf(role_).ring);
    setSize(ring->uiWidth(), ring->uiHeight());
    // Puts the view's origin at the ring's lower right corner: a ring 60 wide spans x from -60 to
    // 0. The placing in arrange and addName relies on this.
    ring->moveto(-uiWidth(), -uiHeight());

    const int margin = scaled(RING_MARGIN);
    // With a ring of 60 and a scaled margin of 4, the head is 52 wide and sits at (-56, -56).
    head_ = addChild(make<RoundHead>(uiWidth() - 2 * margin));
    head_->setDefaultHead("u_1_6");
    head_->setPosition(ring->position() + QPoint{margin, margin});
    // The ring was created without a parent so that it can be added after the head and be drawn
    // over the head's edge.
    addChild(ring);
}

void VqChatItemHeadIconView::setHeadBitmap(std::shared_ptr<BitmapData> photo) {
    // A null photo leaves the head that is already shown.
    if (photo)
        head_->setPhoto(photo);
}

void VqChatItemView::update(const ChatShowVO& record) {
    // Keeps a copy, because arrange and its helpers still need the record in a later call.
    record_ = record;
    head_ = addChild(make<VqChatItemHeadIconView>(record.roldId));
    text_ = addChild(make<RichTextEx>(layout.getChatOutBoxWidth(), INITIAL_TEXT_HEIGHT));
    text_->setDefaultTextFormat({.size = layout.getChatOutBoxItemTextFontSize()});
    startMarkup(*text_, record.content);
}

bool VqChatItemView::layOutWithin(const TurnBudget& budget) {
    return layOutMarkup(*text_, budget);
}

// The order matters: the text's height sets the bubble's, the bubble places the head, and the head
// places the two labels.
void VqChatItemView::arrange() {
    fitToMarkup(*text_);
    const QRectF bubble = addBubble();

    const double ringOffset = layout.getChatOutBoxItemCircleImgOffsetX();
    // The user's own messages have the head beyond the bubble's right edge, the others have it on
    // the left.
    head_->moveto(record_.isMyself ? bubble.right() + ringOffset : ringOffset,
                  bubble.bottom() - layout.getChatOutBoxItemHeadIconOffsetY());
    text_->setPosition(layout.getChatOutBoxItemTextOffsetX(record_.isMyself),
                       std::floor((bubble.height() - text_->height()) / 2));

    const double labelY = head_->y() + layout.getChatOutBoxItemNameTextOffsetY();
    addTime(bubble, labelY);
    addName(labelY);
    setUiHeight(bubble.height());
}

QRectF VqChatItemView::addBubble() {
    const RoleSkins skins = skinsOf(record_.roldId);
    // Needs head_, whose width shifts the bubble of another sender.
    const int offset = layout.getChatOutBoxItemInputImgOffsetX(record_.isMyself);
    const auto bubble = VqScale9Image::create(record_.isMyself ? skins.ownBubble : skins.otherBubble,
                                              layout.getChatOutBoxItemBackScale9(), this,
                                              record_.isMyself ? -offset : offset - head_->uiWidth());
    // The skin's own height is the least. With a bottom space of 16 and a skin 50 high, a text of
    // 20 keeps the bubble at 50, and one of 100 makes it 116.
    bubble->setUiHeight(std::max<double>(text_->height() + layout.getChatOutBoxItemButtomSpace(), bubble->uiHeight()));
    return {bubble->position(), bubble->uiSize()};
}

void VqChatItemView::addTime(const QRectF& bubble, double y) {
    const auto time = addLabel(*this, timeText(record_.timeStamp), y, 0x666666, TextAlign::RIGHT);
    const int offset = layout.getChatOutBoxItemInputImgOffsetX(record_.isMyself);
    // The time goes to the side away from the head: left in the user's own bubble, right in
    // another's.
    time->setX(record_.isMyself ? bubble.left() + offset : bubble.right() - time->uiWidth() - offset);
}

void VqChatItemView::addName(double y) {
    const ChatShowVO& record = record_;
    const auto name =
        addLabel(*this, record.nickName, y, 0x44B5DF, record.isMyself ? TextAlign::RIGHT : TextAlign::LEFT);
    // The head's x is its right edge, so the ring begins one width further left.
    const double ringLeft = head_->x() - head_->uiWidth();
    const int spare = head_->uiWidth() - name->uiWidth();
    // A name that fits is centred under the ring: for a ring of 60 and a name of 40, spare is 20
    // and the name starts 10 in. A name of 80 gives -20: the user's own then ends level with the
    // ring's right edge, another's starts at its left edge, so both run on towards the bubble.
    if (spare >= 0)
        name->setX(ringLeft + std::floor(spare / 2.0));
    else
        name->setX(record.isMyself ? ringLeft + spare : ringLeft);
}

void ChatStripItemView::createChildren() {
    strip_ = VqScale9Image::create("image_chat_mark_bg", {10, 10, 200, 10}, this, layout.getChatMaskItemBgX());
    text_ = addChild(make<RichTextEx>(layout.getChatMaskItemLabelW(), INITIAL_TEXT_HEIGHT));
    text_->setX(layout.getChatMaskItemLabelX());
}

void ChatStripItemView::fill(const QString& markup, const QString& color, int minHeight) {
    minHeight_ = minHeight;
    // The colour enters the markup as it stands; the callers here pass literals.
    startMarkup(*text_, concat("<font color='", color, "' face='Arial' size='12'>", markup, "</font>"));
}

bool ChatStripItemView::layOutWithin(const TurnBudget& budget) {
    return layOutMarkup(*text_, budget);
}

void ChatStripItemView::arrange() {
    fitToMarkup(*text_);
    setSize(layout.getChatMaskItemBgW(),
            std::max<double>(text_->height() + 2 * layout.getChatMaskItemLabelY(), minHeight_));
    strip_->setSize(uiWidth(), uiHeight());
    text_->setY(std::floor((uiHeight() - text_->height()) / 2));
}

void ChatMaskItemView::update(const ChatShowVO& record) {
    static const QRegularExpression MARK{"^#\\d+#"};
    // Takes only the mark from the front of the content: "#12# and more" puts "#12#" in the place
    // of "###". Content without a mark leaves that place empty.
    fill(LanguageUtil::getText(208).replace("###", MARK.match(record.content).captured()), "#86600b",
         layout.getChatMaskItemBgH());
}

void ChatDownTimeItemView::update(const ChatShowVO& record) {
    const bool callsAssistant = record.contentType == ChatContentType::CHAT_TYPE_AT_VELQUO;
    // For the assistant's chat type the record's own content is not shown; a fixed language text
    // stands in its place.
    fill(callsAssistant ? LanguageUtil::getText(607) : record.content, "#666666");
}

} // namespace velquo
