/*
 * Computes a formula by recursive descent straight to a double, without building a tree. whole()
 * starts at sum(), which calls product(), which calls factor(), so that * / % bind tighter than +
 * and -. Each level takes its text from the front of the shared rest_. A syntax fault gives NaN,
 * which the arithmetic carries up to evaluate(), where it turns into an empty result.
 */
#include "Arithmetic.h"

#include <QtMath>

#include <cmath>
#include <limits>

namespace velquo::art {
namespace {

constexpr double MALFORMED = std::numeric_limits<double>::quiet_NaN();

/// A recursive-descent calculator.
class Calculator {
public:
    // Both arguments are kept by view or reference, so they must outlive the calculator.
    Calculator(QStringView formula, const std::function<double(const QString&)>& valueOf)
        : rest_(formula), valueOf_(valueOf) {}

    double whole() {
        const double value = sum();
        // Unread text spoils the result: "2 3" stops after the 2 with "3" left over.
        return rest_.trimmed().isEmpty() ? value : MALFORMED;
    }

private:
    bool accept(char sign) {
        rest_ = rest_.trimmed();
        if (!rest_.startsWith(QLatin1Char(sign)))
            return false;
        rest_ = rest_.sliced(1);
        return true;
    }

    double sum() {
        // Folding in a loop groups from the left, so "8-3-2" is 3 and not 7.
        for (double value = product();;) {
            if (accept('+'))
                value += product();
            else if (accept('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (accept('*'))
                value *= factor();
            else if (accept('/'))
                value /= factor();
            else if (accept('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        // The sign binds tighter than the operators between values: "-7%4" is fmod(-7, 4), which
        // is -3.
        if (accept('-'))
            return -factor();
        if (accept('('))
            return bracketed();
        // The failed accept() calls above have already trimmed the blanks before the word.
        const QString word = takeWord();
        if (word.isEmpty())
            return MALFORMED;
        if (accept('('))
            return apply(word, bracketed());
        bool isNumber = false;
        const double number = word.toDouble(&isNumber);
        return isNumber ? number : valueOf_(word);
    }

    double bracketed() {
        const double value = sum();
        return accept(')') ? value : MALFORMED;
    }

    QString takeWord() {
        qsizetype length = 0;
        while (length < rest_.size() &&
               (rest_[length].isLetterOrNumber() || QStringView(u"._").contains(rest_[length])))
            ++length;
        const QString word = rest_.first(length).toString();
        rest_ = rest_.sliced(length);
        return word;
    }

    static double apply(const QString& function, double argument) {
        if (function == "sin")
            return std::sin(qDegreesToRadians(argument));
        if (function == "cos")
            return std::cos(qDegreesToRadians(argument));
        if (function == "floor")
            return std::floor(argument);
        return function == "abs" ? std::abs(argument) : MALFORMED;
    }

    QStringView rest_;
    const std::function<double(const QString&)>& valueOf_;
};

} // namespace

std::optional<double> evaluate(const QString& formula, const std::function<double(const QString&)>& valueOf) {
    const double value = Calculator(formula, valueOf).whole();
    // Catches infinity as well as NaN, so "1/0" has no value either.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace velquo::art
