/*
 * Cuts the nickname to 100 characters before collapsing its white space and measuring it, so that
 * the work stays bounded however long the name is.
 */
#include "chat/view/SenderName.h"

#include "platform/text/Fonts.h"
#include "ui/style/FontConstants.h"

#include <QFontMetricsF>

namespace velquo {

QString shortenedName(const QString& nickName, int fontSize, double maxWidth) {
    constexpr int MORE_THAN_EVER_FITS = 100;
    const QFontMetricsF metrics{fontFor({.font = FontConstants::DEFAULT_FONT, .size = fontSize})};
    return metrics.elidedText(nickName.left(MORE_THAN_EVER_FITS).simplified(), Qt::ElideRight, maxWidth);
}

} // namespace velquo
