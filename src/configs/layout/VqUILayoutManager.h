#pragma once

#include "app/device/DeviceInfo.h"
#include "app/device/VqDeviceAssets.h"
#include "configs/layout/ChatViewLayouts.h"
#include "configs/layout/DialogLayouts.h"
#include "configs/layout/LessonToolLayouts.h"
#include "configs/layout/RegionLayouts.h"
#include "configs/layout/TopBarLayouts.h"
#include "configs/layout/UserViewLayouts.h"

namespace velquo {

/// The entry to every size and place on the classroom screen: the regions, the layout mode and the per-view tables.
struct VqUILayoutManager {
    /// A request to change the layout. All but NORMAL toggle.
    enum Code : int { NORMAL = 1, RIGHT_HIDE_SHOW = 2, ULIST_HIDE_SHOW = 3, FULL_SCREEN_SHOW = 4 };

    /// The last code applied, whatever picture resulted.
    static inline Code status = NORMAL;
    static inline bool isFullScreen = false;

    static constexpr VqTopBtnViewLayout topBtnView{};
    static constexpr VqTopTabLayout topTabView{};
    static constexpr VqTopStatusLayout topStatus{};
    static constexpr VqUserUpViewLayout userUpView{};
    static constexpr VqUserDownViewLayout userDownView{};
    static constexpr VqUserSelfViewLayout userSelfView{};
    static constexpr VqUserHeadIconLayout userHeadIcon{};
    static constexpr VqUListViewLayout ulistView{};
    static constexpr VqVListViewLayout vlistView{};
    static constexpr VqChatViewLayout chatView{};
    static constexpr VqAnimateViewLayout animateView{};
    static constexpr VqAlertViewLayout alertView{};
    static constexpr VqSettingSelfViewLayout settingSelf{};
    static constexpr VqPlayerBarViewLayout playerBarView{};
    static constexpr VqPaintToolBarLayout paintToolBar{};
    static constexpr VqCountDownViewLayout countDownView{};

    static bool isSize1() { return VqDeviceAssets::res_select == VqDeviceAssets::SZIE_1; }
    static bool isSize2() { return VqDeviceAssets::res_select == VqDeviceAssets::SZIE_2; }
    /// The room that a label adds to the measured width and height of its text.
    static int getTextGap() { return scaled(5); }

    /// Computes the normal layout of every region from the size class and the size of the stage.
    static void init();
    /// init(), and forgets the layout mode: the state in which a class begins.
    static void reset();
    /// Toggles the chat column; the user list closes.
    static void onRightHideOrShow();
    /// Toggles the user list; the chat column closes.
    static void onUlistShow();
    /// Gives the centre the whole stage.
    static void onHideAll();
};

/// Short for the code that layout requests and notices carry.
using LayoutCode = VqUILayoutManager::Code;

} // namespace velquo
