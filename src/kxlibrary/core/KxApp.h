#pragma once

#include "kxlibrary/managers/KxLoaderManager.h"
#include "kxlibrary/managers/KxRenderManager.h"

namespace velquo {

class Stage;

/// The stage on which the library's controls listen for touches anywhere.
class KxStage {
public:
    /// Null until it is set, and once the stage is gone.
    static std::shared_ptr<Stage> stage();
    static void setStage(Stage* stage);
};

/// The process-wide stage, asset loader and next-frame scheduler.
class KxApp {
public:
    static void init(Stage& mainstage) { KxStage::setStage(&mainstage); }
    /// Forgets the stage, all that is pending and all that was loaded. Called before the process ends.
    static void shutDown();

    static std::shared_ptr<Stage> stage() { return KxStage::stage(); }
    static KxLoaderManager& loader();
    static KxRenderManager& render();
};

} // namespace velquo
