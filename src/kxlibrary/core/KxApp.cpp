/*
 * Keeps a weak hold on the stage, which can therefore vanish under its users, and owning holds on
 * two managers that are made at their first use. Setting a stage also ties `WorkByTurns` to that
 * stage's painting.
 */
#include "kxlibrary/core/KxApp.h"

#include "kxlibrary/managers/DomainClass.h"
#include "platform/display/Stage.h"
#include "platform/events/WorkByTurns.h"

namespace velquo {
namespace {

std::weak_ptr<Stage> theStage;
std::shared_ptr<KxLoaderManager> theLoader;
std::shared_ptr<KxRenderManager> theRender;

template <typename Manager>
Manager& madeOnce(std::shared_ptr<Manager>& manager) {
    // After `shutDown` the pointer is empty again, so the next call makes a fresh manager. A
    // reference obtained before must not be used after it.
    if (!manager)
        manager = make<Manager>();
    return *manager;
}

} // namespace

std::shared_ptr<Stage> KxStage::stage() {
    return theStage.lock();
}

void KxStage::setStage(Stage* stage) {
    theStage = stage ? shared(stage) : nullptr;
    // Work that waits for the screen's next painting waits for this stage's.
    WorkByTurns::setScreen(stage ? Callback<>{stage, &Stage::requestRender} : Callback<>{});
    if (stage)
        stage->addEventListener(NodeEvent::RENDER, stage, [] { WorkByTurns::screenPainting(); });
}

void KxApp::shutDown() {
    theStage.reset();
    theLoader.reset();
    theRender.reset();
    KxResLoader::clearAll();
    DomainClass::clear();
}

KxLoaderManager& KxApp::loader() {
    return madeOnce(theLoader);
}

KxRenderManager& KxApp::render() {
    return madeOnce(theRender);
}

} // namespace velquo
