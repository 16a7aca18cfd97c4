#pragma once

#include "platform/text/TextFormat.h"

#include <QString>

#include <span>
#include <vector>

namespace velquo {

/// The UTF-16 positions from `begin` up to, but not including, `end`.
struct TextRange {
    int begin = 0;
    int end = 0;

    [[nodiscard]] int length() const { return end - begin; }
    [[nodiscard]] bool isEmpty() const { return end <= begin; }
    [[nodiscard]] bool contains(int index) const { return index >= begin && index < end; }
    bool operator==(const TextRange&) const = default;
};

/// A text in which every character has a format. Ranges that reach beyond the text are cut to it.
class StyledText {
public:
    /// The longest stretch of characters that share one format.
    struct Run {
        TextRange range;
        TextFormat format;

        bool operator==(const Run&) const = default;
    };

    StyledText() = default;
    StyledText(const QString& text, const TextFormat& format) { append(text, format); }

    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] int length() const { return static_cast<int>(text_.size()); }
    [[nodiscard]] bool isEmpty() const { return text_.isEmpty(); }
    [[nodiscard]] TextRange whole() const { return {0, length()}; }
    [[nodiscard]] TextRange clamped(TextRange range) const;

    [[nodiscard]] std::span<const Run> runs() const { return runs_; }
    /// The runs that overlap `range`, uncut.
    [[nodiscard]] std::span<const Run> runsIn(TextRange range) const;
    /// Null outside the text.
    [[nodiscard]] const TextFormat* formatAt(int index) const;

    void append(QStringView text, const TextFormat& format);
    void append(const StyledText& source, TextRange range);
    void replace(TextRange range, const StyledText& replacement);
    void applyFormat(TextRange range, const TextFormat& changes);

    bool operator==(const StyledText&) const = default;

private:
    /// Cuts the run that `position` lies inside of, and gives the index of the first run from `position` on.
    std::size_t splitAt(int position);
    /// Makes one run of the run at `index` and the one before it where they share a format.
    void joinAt(std::size_t index);

    QString text_;
    std::vector<Run> runs_;
};

[[nodiscard]] constexpr bool isLineBreak(QChar character) {
    return character == u'\n' || character == u'\r';
}

} // namespace velquo
