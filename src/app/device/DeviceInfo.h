#pragma once

#include <QSize>

namespace velquo {

/// The size, fixed at start, that views lay themselves out for in place of the live size of the stage.
struct DeviceInfo {
    static inline int stageWidth = 1024;
    static inline int stageHeight = 768;

    static QSize stageSize() { return {stageWidth, stageHeight}; }
};

} // namespace velquo
