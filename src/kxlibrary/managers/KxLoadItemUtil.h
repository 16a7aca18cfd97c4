#pragma once

#include "kxlibrary/managers/KxResLoader.h"

#include <QStringList>

#include <vector>

namespace velquo {

/// One asset of a batch; `size` is its weight in the batch's progress.
struct KxLoadItem {
    QString url;
    KxResType type = KxResType::SWF;
    double size = 1;
};

/// Tells an asset's type from the extension of its URL.
struct KxLoadItemUtil {
    /// The lower-case extension.
    static QString getFileType(const QString& url);
    /// Both throw `std::invalid_argument` for an unknown extension.
    static KxResType getResType(const QString& url);
    static std::vector<KxLoadItem> createURLs(const QStringList& urls);
};

} // namespace velquo
