#pragma once

#include "app/wiring/Bootstraps.h"
#include "platform/wiring/Context.h"
#include "service/parse/IPacker.h"
#include "service/socket/ISocketService.h"

namespace velquo::test {

/// The client's services and models without any command, so that a message event goes no further than the bus.
class ProtocolRig {
public:
    ProtocolRig() {
        BootstrapService{context_->injector()};
        BootstrapModels{context_->injector()};
    }

    [[nodiscard]] EventDispatcher& bus() const { return context_->bus(); }
    [[nodiscard]] IPacker& router() const { return *context_->injector().getInstance<IPacker>(); }
    [[nodiscard]] ISocketService& socket() const { return *context_->injector().getInstance<ISocketService>(); }

private:
    std::shared_ptr<Context> context_ = make<Context>();
};

} // namespace velquo::test
