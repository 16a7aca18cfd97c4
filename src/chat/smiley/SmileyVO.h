#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace velquo {

enum class SmileyType { SMILEY = 0, MAGIC = 1 };

/// What stands behind a smiley's `iconUrl`.
enum class SmileyIconType {
    MOVIE_CLIP,  ///< The name of an animation among the skin assets.
    JPG,         ///< The address of a picture.
    GIF,         ///< The address of a picture, of which the first frame is shown.
    BITMAP_DATA, ///< Nothing: the entry holds its picture, and a text leaves a blank for it.
};

/// One entry of the smiley catalogue.
struct SmileyVO {
    SmileyType type = SmileyType::SMILEY;
    /// Magic smileys only.
    QString mName{};
    QString iconUrl{};
    SmileyIconType iconType = SmileyIconType::MOVIE_CLIP;
    /// The chat code: the text that stands for the smiley in a message.
    QString iconStr{};
    QImage bitmapData{};
};

using SmileyList = std::vector<SmileyVO>;

} // namespace velquo
