#pragma once

namespace velquo {

struct UserVO;

/// The language texts that follow a nickname on the marquee.
namespace MarqueeText {
inline constexpr int ENTERED = 535;
inline constexpr int DROPPED_OUT = 536;
inline constexpr int VIDEO_OPENED = 537;
} // namespace MarqueeText

/// Writes lines for the marquee.
class IMessageModel {
public:
    virtual ~IMessageModel() = default;

    /// Raises `MessageEvent::MARQUEE` with the user's nickname and a language text.
    virtual void sendMarqueeMsg(const UserVO& user, int textId) = 0;
};

} // namespace velquo
