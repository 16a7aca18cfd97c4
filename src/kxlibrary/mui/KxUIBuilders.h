#pragma once

#include "kxlibrary/mui/KxButton.h"

namespace velquo {

/// Sizes, skins, places and attaches a button in one call.
struct KxUIButtonUtils {
    /// The button is at least as large as its up picture. Without an `instance` it is a new `KxButton`.
    static std::shared_ptr<KxButton> build(QSize size, const std::shared_ptr<BitmapData>& upSkin,
                                           const SkinPicture& downSkin, const SkinPicture& disSkin = {},
                                           Container* parent = nullptr, QPoint position = {},
                                           KxButtonCallbacks callbacks = {},
                                           std::shared_ptr<KxButton> instance = nullptr);
    /// A button of plain rounded rectangles.
    static std::shared_ptr<KxButton> buildButtonWithSkin(QSize size, Container* parent = nullptr, QPoint position = {},
                                                         KxButtonCallbacks callbacks = {});
};

/// Sizes, formats, places and attaches a label in one call.
struct KxUILabelUtils {
    static constexpr int DEFAULT_FONT_SIZE = 36;
    static constexpr Rgb DEFAULT_COLOR = 0x00DC86;

    /// Without an `instance` it is a new `KxLabel`.
    static std::shared_ptr<KxLabel> build(const QString& text, QSizeF size, Container* parent = nullptr,
                                          QPointF position = {}, int fontSize = DEFAULT_FONT_SIZE,
                                          Rgb color = DEFAULT_COLOR, TextAlign align = TextAlign::CENTER,
                                          std::shared_ptr<KxLabel> instance = nullptr);
};

} // namespace velquo
