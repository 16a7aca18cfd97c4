#pragma once

#include "service/constants/SessionConstants.h"

#include <vector>

namespace velquo {

/// The answer of a check that says no more than yes or no.
struct AuthVO {
    bool auth = false;
};

using FilePlayAuthVO = AuthVO;
using EditUserAuthVO = AuthVO;
using PaintAuthVO = AuthVO;

/// Whether a user may send voice or video, and whether it is switched on.
struct StreamAuthVO {
    bool auth = false;
    bool opened = false;

    [[nodiscard]] bool isLive() const { return auth && opened; }
};

using AudioAuthVO = StreamAuthVO;
using VideoAuthVO = StreamAuthVO;

struct FileCabinetAuthVO {
    /// Codes of `FileCabinetAuthType`; empty without the right.
    std::vector<int> tabs;
    bool auth = false;
};

struct TopTabAuthVO {
    std::vector<TopTabType> tabs;
    /// Whether the user may switch them.
    bool auth = false;
};

/// Keeps a user's right bits and tells what the user may do, by the record as it is now.
class IAuthController {
public:
    virtual ~IAuthController() = default;

    // The bare bits. Setting one announces nothing.
    [[nodiscard]] virtual bool chatAuth() const = 0;
    virtual void setChatAuth(bool isGranted) = 0;
    [[nodiscard]] virtual bool cameraAuth() const = 0;
    virtual void setCameraAuth(bool isGranted) = 0;
    [[nodiscard]] virtual bool audioAuth() const = 0;
    virtual void setAudioAuth(bool isGranted) = 0;
    [[nodiscard]] virtual bool paintAuth() const = 0;
    virtual void setPaintAuth(bool isGranted) = 0;

    // What follows from the bits, the role and the room.
    [[nodiscard]] virtual AudioAuthVO checkAudioAuth() const = 0;
    [[nodiscard]] virtual VideoAuthVO checkVideoAuth() const = 0;
    [[nodiscard]] virtual FileCabinetAuthVO checkFileCabinetAuth() const = 0;
    [[nodiscard]] virtual FilePlayAuthVO checkFilePlayAuth() const = 0;
    [[nodiscard]] virtual EditUserAuthVO checkEditUserAuth() const = 0;
    [[nodiscard]] virtual PaintAuthVO checkPaintAuth() const = 0;
    [[nodiscard]] virtual TopTabAuthVO checkTabs() const = 0;
    [[nodiscard]] virtual bool canRollCall() const = 0;
};

} // namespace velquo
