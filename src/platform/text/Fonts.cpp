#include "platform/text/Fonts.h"

#include "platform/base/Numbers.h"

#include <QFontDatabase>
#include <QSet>

#include <algorithm>

namespace velquo {
namespace {

constexpr int MAX_PIXEL_SIZE = 512;

bool isInstalled(QStringView family) {
    static const QSet<QString> installed = [] {
        QSet<QString> families;
        for (const QString& name : QFontDatabase::families())
            families.insert(name.toLower());
        return families;
    }();
    return installed.contains(family.toString().toLower());
}

// Unknown names never reach Qt: it would substitute a Latin font for them, and cache an engine for each one.
QStringList familiesOf(const QString& fontList) {
    QStringList families;
    for (const QStringView name : fontList.tokenize(u',')) {
        if (isInstalled(name.trimmed()))
            families << name.trimmed().toString();
    }
    return families << "WenQuanYi Micro Hei" << "Noto Color Emoji";
}

} // namespace

QFont fontFor(const TextFormat& format) {
    QFont font{familiesOf(format.font.value_or(""))};
    font.setPixelSize(std::clamp(toInt32(format.size.value_or(TextFormat::DEFAULT_SIZE)), 1, MAX_PIXEL_SIZE));
    font.setBold(format.bold.value_or(false));
    font.setItalic(format.italic.value_or(false));
    font.setUnderline(format.underline.value_or(false));
    font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing.value_or(0));
    // Text is scaled, rotated and drawn on transparent pixels, so its advances and edges must not depend on the screen.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace velquo
