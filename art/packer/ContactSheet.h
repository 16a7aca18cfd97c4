#pragma once

#include "Packer.h"

#include <QRegularExpression>

namespace velquo::art {

/// A captioned overview of packed art: every picture and image, and a few frames of every timeline. It shows the
/// items whose "path:name" the pattern finds.
QImage contactSheet(const PackedArt& art, const QRegularExpression& wanted, const QColor& ground);

} // namespace velquo::art
