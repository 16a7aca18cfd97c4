#pragma once

#include <QString>

namespace velquo::bench {

/// The most bytes that a text of the protocol holds.
constexpr int LONGEST_TEXT_BYTES = 65'535;

/// `piece` repeated as often as it fits into the longest text.
[[nodiscard]] inline QString longestTextOf(const QString& piece) {
    return piece.repeated(LONGEST_TEXT_BYTES / piece.toUtf8().size());
}

/// The largest chat line of emoji that the chat input could have sent: emoji in the input's font element, as long as
/// the protocol allows.
[[nodiscard]] inline QString largestEmojiLine() {
    const QString start = "<font face='Arial' color='#000000' size='12'>", end = "</font>";
    // Each of these takes four bytes.
    const QString emoji = "😀🐶🍎🚀🌈";
    const auto count = (LONGEST_TEXT_BYTES - start.size() - end.size()) / 4;
    return start + emoji.repeated(count / 5 + 1).first(count * 2) + end;
}

} // namespace velquo::bench
