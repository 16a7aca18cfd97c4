#pragma once

#include <memory>

namespace velquo {

class TopButtonView;
class TopView;
class VqChatView;
class VqHandRiseView;
class VqListUserCanvas;
class VqMainBackView;
class VqScaleToolBarView;
class VqUserCanvas;
class VqUserMarkView;
class VqVlistView;

/// Where the hidden adapters find the visible views of the main screen. A view enters itself when it is created.
struct VqViewManager {
    static inline std::weak_ptr<VqMainBackView> mainBack;
    static inline std::weak_ptr<TopView> topView;
    static inline std::weak_ptr<TopButtonView> topBtnView;
    static inline std::weak_ptr<VqUserCanvas> userView;
    static inline std::weak_ptr<VqListUserCanvas> listUserView;
    static inline std::weak_ptr<VqVlistView> vlistView;
    static inline std::weak_ptr<VqChatView> chatView;
    static inline std::weak_ptr<VqScaleToolBarView> scaleTool;
    static inline std::weak_ptr<VqHandRiseView> handRise;
    static inline std::weak_ptr<VqUserMarkView> userMark;

    /// Empties every slot.
    static void clear() {
        [](auto&... slots) { (slots.reset(), ...); }(mainBack, topView, topBtnView, userView, listUserView, vlistView,
                                                     chatView, scaleTool, handRise, userMark);
    }
};

} // namespace velquo
