#pragma once

#include <QJsonObject>
#include <QStringList>

#include <map>
#include <vector>

namespace velquo {

enum class ActionKind { UNKNOWN = 0, LAYER = 1, ALPHA = 2 };

/// One thing that a courseware page does to a resource.
struct ActionVO {
    QString resourceId;
    ActionKind action = ActionKind::UNKNOWN;
    QJsonObject param;
};

/// A page of a packaged courseware.
struct PageVO {
    QString id;
    QString title;
    QString parent;
    /// The actions of each resource that the page uses, in manifest order.
    std::map<QString, std::vector<ActionVO>> resources;
};

/// The files of a manifest: their addresses, and their identifiers in the same order.
struct ManifestResources {
    QStringList list;
    QStringList ids;
};

} // namespace velquo
