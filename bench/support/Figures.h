#pragma once

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace velquo::bench {

/// What the benchmarks of this program have measured. One that has failed or has not run gives NaN.
class Results {
public:
    using Values = std::map<std::string, double>;

    /// `benchmark` is the function's name with its arguments, as in "enterRoomOf/100".
    void add(const std::string& benchmark, Values values) { values_[benchmark] = std::move(values); }

    [[nodiscard]] double counter(const std::string& benchmark, const std::string& name) const;
    /// The time of one iteration.
    [[nodiscard]] double milliseconds(const std::string& benchmark) const { return counter(benchmark, TIME); }
    [[nodiscard]] double timeRatio(const std::string& benchmark, const std::string& base) const {
        return milliseconds(benchmark) / milliseconds(base);
    }

    static constexpr auto TIME = "iteration_ms";

private:
    std::map<std::string, Values> values_;
};

/// The largest of the values; not measured (NaN) when any of them is not.
[[nodiscard]] double highestOf(const std::vector<double>& values);
/// The smallest of the values, or NaN as `highestOf`.
[[nodiscard]] double lowestOf(const std::vector<double>& values);

enum Bound { AT_MOST, AT_LEAST };

/// A measured value and the target that it should meet.
struct Figure {
    QString what;
    double value = 0;
    Bound bound = AT_MOST;
    double target = 0;
    QString unit{};

    /// As a row of a Markdown table: what, figure, target, and whether it is met.
    [[nodiscard]] QString row() const;
    /// For a script to read: what, the figure in full ("-" when not measured), "≤" or "≥", the target and the unit,
    /// separated by tabs.
    [[nodiscard]] QString fields() const;
};

/// Each benchmark program defines this: its rows of the table that bench/run prints.
std::vector<Figure> figures(const Results& results);

} // namespace velquo::bench
