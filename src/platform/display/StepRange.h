#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

namespace velquo {

/// Steps `first` to before `last` of something that is painted part after part, each part in steps of its own: it
/// tells which steps of each part, in turn, lie in the range.
class StepRange {
public:
    StepRange(std::size_t first, std::size_t last) : first_(first), last_(last) {}

    std::size_t first() const { return first_; }
    std::size_t last() const { return last_; }
    /// Whether no step of the parts still to come lies in the range.
    bool isEmpty() const { return first_ >= last_; }

    /// The steps of the next part, which has `steps` of them, that lie in the range; the range then counts from the
    /// part after it. A part without steps has none in it.
    std::optional<StepRange> nextPart(std::size_t steps) {
        std::optional<StepRange> part;
        if (first_ < steps && !isEmpty())
            part.emplace(first_, std::min(last_, steps));
        first_ -= std::min(first_, steps);
        last_ -= std::min(last_, steps);
        return part;
    }

private:
    std::size_t first_;
    std::size_t last_;
};

} // namespace velquo
