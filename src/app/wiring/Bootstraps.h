#pragma once

// The wiring tables, which the application context runs in this order.

namespace velquo {

class CommandMap;
class Injector;
class MediatorMap;

/// Binds the named values.
struct BootstrapVaules {
    explicit BootstrapVaules(Injector& injector);
};

/// Binds the classroom library's services, device models and packers.
struct LibBootstrapClasses {
    explicit LibBootstrapClasses(Injector& injector);
};

/// Binds the services; the pad has none beyond the library's.
struct BootstrapService : LibBootstrapClasses {
    using LibBootstrapClasses::LibBootstrapClasses;
};

/// Binds the models, the library's and the pad's alike.
struct BootstrapModels {
    explicit BootstrapModels(Injector& injector);
};

/// Pairs views with their mediators.
struct BootstrapViewMediator {
    explicit BootstrapViewMediator(MediatorMap& mediators);
};

/// The classroom library's event-to-command rows.
struct LibBootstrapCommands {
    explicit LibBootstrapCommands(CommandMap& commands);
};

/// The library's rows, then the pad's, some of which replace the library's.
class BootstrapCommands : LibBootstrapCommands {
public:
    explicit BootstrapCommands(CommandMap& commands) : LibBootstrapCommands(commands) {
        initScreenShare(commands);
        initSystem(commands);
        initService(commands);
        initLogicCommand(commands);
        initInteractive(commands);
        initMobile(commands);
    }

private:
    static void initScreenShare(CommandMap& commands);
    static void initSystem(CommandMap& commands);
    static void initService(CommandMap& commands);
    static void initLogicCommand(CommandMap& commands);
    static void initInteractive(CommandMap& commands);
    static void initMobile(CommandMap& commands);
};

} // namespace velquo
