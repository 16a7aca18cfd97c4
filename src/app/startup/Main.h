#pragma once

#include "app/ClientVersion.h"
#include "platform/display/Sprite.h"

namespace velquo {

class Context;

/// The root of the client's views. Putting it on a stage starts the client.
class Main : public Sprite {
public:
    static constexpr auto VERSION = CLIENT_VERSION;

    Main();
    ~Main() override;

    /// Null until the client has started.
    Context* context() const { return context_.get(); }

    /// Leaves the class, if there is one, and drops every view, the context and the loaded assets.
    void shutDown();

private:
    void start();
    void detectDevice();

    std::shared_ptr<Context> context_;
};

} // namespace velquo
