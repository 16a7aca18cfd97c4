#pragma once

#include "app/content/LoadEvent.h"
#include "platform/net/ReachabilityProbe.h"
#include "platform/wiring/Command.h"

namespace velquo {

/// Shows the splash and reads the asset list of the size class.
class StartUpCompleteCommand : public Command<> {
public:
    void execute() override;

private:
    void onListLoaded();
};

/// Loads every asset of the list, and goes on with whatever arrives.
class VqLoadResCommand : public Command<> {
public:
    void execute() override;

private:
    void onAssetsLoaded();
};

/// Checks once that there is a network, and says so if there is none.
class CheckNetWorkCommand : public Command<> {
public:
    void execute() override;

private:
    void onStatus(bool available);

    ReachabilityProbe probe_;
};

/// Fetches the chat history once the smileys that it needs have been loaded.
class LoadingCompleteCommand : public Command<LoadEvent> {
public:
    void execute() override;
};

} // namespace velquo
