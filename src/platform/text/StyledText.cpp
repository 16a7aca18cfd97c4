/*
 * Keeps a string and a list of format runs in step while text is appended, replaced or
 * reformatted. The runs lie in order, cover the text without gaps and are never empty, and
 * neighbours differ in format; the binary searches rely on that order. Reformatting goes through
 * `append` and `replace`, and `replace` mends its two seams with `splitAt` and `joinAt`.
 */
#include "platform/text/StyledText.h"

#include <algorithm>

namespace velquo {

// The end is held to the begin as already cut, so a reversed range comes out empty: in 10
// characters, {5, 3} gives {5, 5}.
TextRange StyledText::clamped(TextRange range) const {
    const int begin = std::clamp(range.begin, 0, length());
    return {begin, std::clamp(range.end, begin, length())};
}

std::span<const StyledText::Run> StyledText::runsIn(TextRange range) const {
    if (range.isEmpty())
        return {};
    const auto first =
        std::ranges::partition_point(runs_, [&](const Run& run) { return run.range.end <= range.begin; });
    const auto last = std::ranges::partition_point(runs_, [&](const Run& run) { return run.range.begin < range.end; });
    return {first, last};
}

// The pointer leads into the runs, so it holds only until the text changes.
const TextFormat* StyledText::formatAt(int index) const {
    return whole().contains(index) ? &runsIn({index, index + 1}).front().format : nullptr;
}

void StyledText::append(QStringView text, const TextFormat& format) {
    if (text.isEmpty())
        return;
    const int begin = length();
    text_.append(text);
    if (!runs_.empty() && runs_.back().format == format)
        runs_.back().range.end = length();
    else
        runs_.push_back({{begin, length()}, format});
}

void StyledText::append(const StyledText& source, TextRange range) {
    for (const Run& run : source.runsIn(range)) {
        const int begin = std::max(run.range.begin, range.begin);
        append(QStringView{source.text_}.sliced(begin, std::min(run.range.end, range.end) - begin), run.format);
    }
}

// In place: a text whose codes become a hundred icons is changed a hundred times, and building it anew each time
// compared and copied the formats of all its runs.
void StyledText::replace(TextRange range, const StyledText& replacement) {
    // The runs are changed before the replacement is read, so a text put into itself needs a copy.
    if (&replacement == this) {
        replace(range, StyledText{replacement});
        return;
    }
    range = clamped(range);
    // The begin is split first, as a later split there would shift the index of the end. With runs
    // {0, 5} and {5, 8}, replacing {2, 6} by three characters gives indices 1 and 3; the rest
    // shifts by -1 to {5, 7}.
    const auto first = static_cast<std::ptrdiff_t>(splitAt(range.begin));
    const auto last = static_cast<std::ptrdiff_t>(splitAt(range.end));
    const auto after = runs_.erase(runs_.begin() + first, runs_.begin() + last);
    const int shift = replacement.length() - range.length();
    for (auto run = after; run != runs_.end(); ++run) {
        run->range.begin += shift;
        run->range.end += shift;
    }
    runs_.insert(after, replacement.runs_.begin(), replacement.runs_.end());
    for (auto run = runs_.begin() + first; run != runs_.begin() + first + std::ssize(replacement.runs_); ++run) {
        run->range.begin += range.begin;
        run->range.end += range.begin;
    }
    text_.replace(range.begin, range.length(), replacement.text_);
    // The later seam goes first, since joining the earlier one would move its index.
    joinAt(static_cast<std::size_t>(first) + replacement.runs_.size());
    joinAt(static_cast<std::size_t>(first));
}

std::size_t StyledText::splitAt(int position) {
    const auto next = std::ranges::partition_point(runs_, [&](const Run& run) { return run.range.end <= position; });
    if (next == runs_.end() || next->range.begin == position)
        return static_cast<std::size_t>(next - runs_.begin());
    Run tail = *next;
    tail.range.begin = position;
    next->range.end = position;
    return static_cast<std::size_t>(runs_.insert(next + 1, std::move(tail)) - runs_.begin());
}

void StyledText::joinAt(std::size_t index) {
    if (index == 0 || index >= runs_.size() || runs_[index - 1].format != runs_[index].format)
        return;
    runs_[index - 1].range.end = runs_[index].range.end;
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(index));
}

void StyledText::applyFormat(TextRange range, const TextFormat& changes) {
    range = clamped(range);
    StyledText present;
    present.append(*this, range);
    StyledText changed;
    // Appending joins neighbours that the changes have made alike.
    for (const Run& run : present.runs_)
        changed.append(QStringView{present.text_}.sliced(run.range.begin, run.range.length()),
                       run.format.with(changes));
    replace(range, changed);
}

} // namespace velquo
