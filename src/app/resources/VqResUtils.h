#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace velquo {

class BitmapData;

/// The asset list of the size class: which URL stands behind which id.
class VqResConfig {
public:
    static void init(const QString& xmlStr);

    /// The id itself when the list has no such item.
    static QString getURLByID(const QString& id);
    static QStringList getAllURLs();
};

/// Finds preloaded assets by id.
class VqResUtils {
public:
    /// The shared pixel data of a skin or a preloaded picture. Throws `std::out_of_range` for an unknown skin.
    static std::shared_ptr<BitmapData> getRes(const QString& urlOrId);
    /// The content of a preloaded data file; empty when it failed to load.
    static QString getText(const QString& urlOrId);

    static std::shared_ptr<BitmapData> getSmileRes(const QString& name);
    static std::shared_ptr<BitmapData> getMagicRes(const QString& name);
};

} // namespace velquo
