#include "platform/text/StyledText.h"

#include <algorithm>

namespace velquo {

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

void StyledText::replace(TextRange range, const StyledText& replacement) {
    range = clamped(range);
    StyledText result;
    result.append(*this, {0, range.begin});
    result.append(replacement, replacement.whole());
    result.append(*this, {range.end, length()});
    *this = std::move(result);
}

void StyledText::applyFormat(TextRange range, const TextFormat& changes) {
    range = clamped(range);
    StyledText present;
    present.append(*this, range);
    StyledText changed;
    for (const Run& run : present.runs_)
        changed.append(QStringView{present.text_}.sliced(run.range.begin, run.range.length()),
                       run.format.with(changes));
    replace(range, changed);
}

} // namespace velquo
