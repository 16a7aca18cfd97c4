/*
 * Splits typed text at web addresses, wraps each run in its own font element and joins the runs in
 * order.
 */
#include "chat/model/ChatMarkup.h"

#include "app/utils/TextUtils.h"
#include "platform/base/Concat.h"
#include "platform/text/Markup.h"
#include "ui/style/FontConstants.h"

namespace velquo {
namespace {

QString linkRun(const QString& address, int fontSize) {
    // Only the link target gains the scheme; the reader still sees the address as it was typed.
    const QString target = address.startsWith("www.") ? "http://" + address : address;
    return concat("<font face='", FontConstants::DEFAULT_FONT, "' color='#0066ff' size='", fontSize,
                  "'><u><a target='_blank' href='", escapeMarkup(target), "'>", escapeMarkup(address),
                  "</a></u></font>");
}

QString plainRun(const QString& text, ChatContentType type) {
    const bool isBalloon =
        type == ChatContentType::CHAT_TYPE_RED_BLOONS || type == ChatContentType::CHAT_TYPE_BLUE_BLOONS;
    // The colours are shorter than six digits, and padding them would change the text that other
    // clients search. `linkFontSize` has no effect here.
    return concat("<font face='", FontConstants::DEFAULT_FONT, "' color='#", isBalloon ? "3d7ec" : "0", "' size='12'>",
                  escapeMarkup(text), "</font>");
}

} // namespace

QString chatMarkup(const QString& typed, ChatContentType type, int linkFontSize) {
    QString markup;
    // The split works on the raw text and each run is escaped afterwards, so the pattern never
    // meets escaped characters.
    for (const QString& run : UIHelper::getSplitsByRegExp(typed, UIHelper::URL_PATTERN))
        markup += run.contains(UIHelper::URL_PATTERN) ? linkRun(run, linkFontSize) : plainRun(run, type);
    return markup;
}

} // namespace velquo
