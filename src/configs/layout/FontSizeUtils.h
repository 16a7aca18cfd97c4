#pragma once

#include <QString>

namespace velquo {

/// Enlarges chat markup, which peers always write for size class 1.
struct FontSizeUtils {
    /// Doubles every size='N' of the smallest N from 9 to 19 that occurs. Other sizes stay.
    static QString getFontSize(QString markup);
};

} // namespace velquo
