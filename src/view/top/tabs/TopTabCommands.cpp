/*
 * Keeps the own room's tab, the strip and the centre in step with the server. The update command
 * gives the strip its tabs and shows the stored tab; a click stores the tab and sends it out; a
 * forwarded switch is stored and shown. Where a tab is shown, the virtual showTab() is the step
 * that the pad classes extend with an update of the centre.
 */
#include "view/top/tabs/TopTabCommands.h"

#include "app/log/Logger.h"
#include "service/parse/JsonParser.h"
#include "view/centre/CenterEvents.h"
#include "view/top/TopBarEvents.h"

namespace velquo {
namespace {

/// Whether a number from the server names a tab; logs it when it does not.
bool checkTab(TopTabType tab) {
    const bool known = isTab(tab);
    if (!known)
        Logger::error("TopTab", concat("select tab error! ", tab));
    return known;
}

} // namespace

void TopTabUpdateCommand::execute() {
    const auto room = ownRoom();
    if (!room)
        return;
    const TopTabAuthVO allowed = userModel->userself()->authController()->checkTabs();
    std::vector<TopTabVO> tabs;
    tabs.reserve(allowed.tabs.size());
    for (const TopTabType type : allowed.tabs)
        tabs.push_back({.type = type, .mouseAuth = allowed.auth});

    // The strip refuses an empty list with an exception, so none is sent.
    if (!tabs.empty())
        dispatch(TopTabUpdateToViewEvent{TopTabUpdateToViewEvent::UPDATE, std::move(tabs)});
    // An unknown tab leaves the highlight as it is. On the pad the resize is skipped too, since it
    // is part of showTab().
    if (checkTab(room->focusNavigationTab))
        showTab(room->focusNavigationTab);
}

void TopTabUpdateCommand::showTab(TopTabType tab) {
    dispatch(TopTabSelectedToViewEvent{TopTabSelectedToViewEvent::SELECTED, tab});
}

void TopTabUpdate4PadCommand::showTab(TopTabType tab) {
    TopTabUpdateCommand::showTab(tab);
    dispatch(TopViewEvent{TopViewEvent::RESIZE});
    dispatch(CentViewUpdateToViewEvent{CentViewUpdateToViewEvent::UPDATE, tab});
}

void TopTabItemClickCommand::execute() {
    const TopTabType tab = event().select.type;
    Logger::log(concat("TopTabItemClickCommand: 点击:", tab));
    if (const auto room = ownRoom()) {
        // Stored without waiting for the server; when the switch is forwarded back,
        // ReSystemSyncNavTabCommand stores the same value again.
        room->focusNavigationTab = tab;
        dispatch(PackSystemToServerSyncNavTabEvent{PackSystemToServerSyncNavTabEvent::SYNC_NAV_TAB, tab});
    }
}

void SeSystemSyncTabCommand::execute() {
    PackSystemCmd_9 record;
    record.tab = event().tab;
    send(record);
    Logger::log("SeSystemSyncTabCommand :" + JsonParser::toString(record));
}

void ReSystemSyncNavTabCommand::execute() {
    // Throws `std::bad_variant_access` if the event holds another kind of value.
    const auto& change = std::get<NavTabChange>(event().value);
    Logger::log("ReSystemSyncNavTab4Web:" + Logger::quote(JsonParser::toString(change)));
    if (const auto room = ownRoom(); room && checkTab(change.focusNavigationTab)) {
        room->focusNavigationTab = change.focusNavigationTab;
        showTab(change.focusNavigationTab);
    }
}

void ReSystemSyncNavTabCommand::showTab(TopTabType tab) {
    dispatch(TopTabSelectedToViewEvent{TopTabSelectedToViewEvent::SELECTED, tab});
}

void ReSystemSyncNavTab4Pad::showTab(TopTabType tab) {
    ReSystemSyncNavTabCommand::showTab(tab);
    dispatch(CentViewUpdateToViewEvent{CentViewUpdateToViewEvent::UPDATE, tab});
}

} // namespace velquo
