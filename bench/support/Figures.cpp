/*
 * Looks up benchmark counters, reduces several to their extreme, and writes each figure with its
 * bound as a Markdown table row or a tab-separated line. NaN means not measured all the way
 * through, from the lookup to the written text.
 */
#include "bench/support/Figures.h"

#include "platform/base/Concat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace velquo::bench {
namespace {

/// Three significant digits, and no exponent.
QString amount(double value, const QString& unit) {
    // The short form can have an exponent, so it is parsed and printed again: 123456 becomes
    // 1.23e+05, then 123000.
    const double rounded = QString::number(value, 'g', 3).toDouble();
    return concat(QString::number(rounded, 'f', QLocale::FloatingPointShortest), " ", unit).trimmed();
}

const char* boundSign(Bound bound) {
    return bound == AT_MOST ? "≤" : "≥";
}

/// The value that `pick` keeps of all, starting from `start`; NaN when any of them is not measured.
template <typename Pick>
double pickOf(const std::vector<double>& values, double start, Pick pick) {
    double picked = start;
    for (const double value : values) {
        // Comparisons with NaN are false, so `std::max` and `std::min` would drop it here and hide
        // the gap.
        if (std::isnan(value))
            return value;
        picked = pick(picked, value);
    }
    return picked;
}

} // namespace

double Results::counter(const std::string& benchmark, const std::string& name) const {
    const auto found = values_.find(benchmark);
    // Only an absent benchmark gives NaN; one without this counter makes `at` throw.
    return found == values_.end() ? NAN : found->second.at(name);
}

double highestOf(const std::vector<double>& values) {
    return pickOf(values, 0, [](double a, double b) { return std::max(a, b); });
}

double lowestOf(const std::vector<double>& values) {
    return pickOf(values, INFINITY, [](double a, double b) { return std::min(a, b); });
}

QString Figure::row() const {
    // The unrounded value decides, so 1.254 against at most 1.25 shows as 1.25 and is missed. NaN
    // is missed under either bound.
    const bool isMet = bound == AT_MOST ? value <= target : value >= target;
    return concat("| ", what, " | ", std::isnan(value) ? "not measured" : amount(value, unit), " | ", boundSign(bound),
                  " ", amount(target, unit), " | ", isMet ? "met" : "**missed**", " |");
}

QString Figure::fields() const {
    const QString figure = std::isnan(value) ? "-" : QString::number(value, 'g', 12);
    return concat(what, "\t", figure, "\t", boundSign(bound), "\t", QString::number(target, 'g', 12), "\t", unit);
}

} // namespace velquo::bench
