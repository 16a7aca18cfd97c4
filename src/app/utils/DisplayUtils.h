#pragma once

#include "platform/display/Node.h"

namespace velquo {

/// Greys out controls that the user may not use.
struct ColorUtil {
    /// Replaces all filters of the node by the grey one.
    static void discoloration(Node& target) { target.setFilters({ColorMatrixFilter::grey()}); }
    static void recover(Node& target) { target.setFilters({}); }
};

/// Answers questions about the display tree.
struct DisplayObjectUtil {
    /// Whether `ancestor` is `node` itself or lies above it.
    static bool doParent(const Node& node, const Node& ancestor) { return ancestor.contains(&node); }
};

} // namespace velquo
