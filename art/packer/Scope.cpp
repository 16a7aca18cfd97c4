/*
 * Expands a tree of elements by recursion, carrying the known values and templates along. Each
 * nested level, each row of an <each> and each template call works on a copy of the scope, so what
 * is defined inside does not leak out. Siblings share one scope and are taken in order, so a <let>
 * or <template> affects only what comes after it.
 */
#include "Scope.h"

#include "Arithmetic.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace velquo::art {
namespace {

// Takes `more` by value, so that appending `content_` copies it: a template may hold several
// <content> elements.
void append(std::vector<Element>& list, std::vector<Element> more) {
    std::ranges::move(more, std::back_inserter(list));
}

/// The rows of an <each>: "3..7" counts; anything else is cells in reading order, split at "|" or else at blanks.
QList<QStringList> rowsOf(const Element& each, qsizetype columns) {
    static const QRegularExpression range(R"(^(-?\d+)\.\.(-?\d+)$)");
    const QString table = each.word("in");
    QStringList cells = table.contains('|') ? table.split('|') : wordsOf(table);
    // "3..7" gives the cells 3, 4, 5, 6 and 7; "7..3" gives none, and so no rows.
    if (const auto match = range.match(table); match.hasMatch()) {
        cells.clear();
        for (int i = match.captured(1).toInt(); i <= match.captured(2).toInt(); ++i)
            cells << QString::number(i);
    }
    // Testing for zero columns first also keeps the remainder from dividing by zero. Six cells
    // fill three rows of two; five cells fail.
    if (columns == 0 || cells.size() % columns != 0)
        each.fail(QString("%1 cells do not fill rows of %2").arg(cells.size()).arg(columns));
    QList<QStringList> rows;
    for (qsizetype start = 0; start < cells.size(); start += columns)
        rows << cells.mid(start, columns);
    return rows;
}

} // namespace

std::vector<Element> Scope::expand(const std::vector<Element>& elements) {
    std::vector<Element> result;
    for (const Element& element : elements)
        expandInto(result, element);
    return result;
}

void Scope::expandInto(std::vector<Element>& result, const Element& source) {
    // Comes before all other work, so a dropped element may refer to values that do not exist.
    // Only an empty text and "0" drop it; "0.0" does not.
    if (source.has("if") && QStringList{"", "0"}.contains(substitute(source.word("if"), source)))
        return;
    if (source.tag == "template") {
        templates_[source.word("id")] = &source;
    } else if (source.tag == "let") {
        // All attributes are worked out before the first is stored, so those of one <let> cannot
        // refer to each other.
        for (const auto& [name, value] : withValues(source).attributes)
            values_[name] = value;
    } else if (source.tag == "each") {
        append(result, repeat(source));
    } else if (source.tag == "content") {
        append(result, content_);
    } else {
        // The children of a template call are expanded here, with the caller's values, before the
        // template is applied; <content> later inserts the finished elements.
        Element element = withValues(source);
        if (!source.children.empty())
            element.children = Scope(*this).expand(source.children);
        if (const auto found = templates_.find(source.tag); found != templates_.end())
            append(result, instantiate(*found->second, element));
        else
            result.push_back(std::move(element));
    }
}

std::vector<Element> Scope::repeat(const Element& each) const {
    const QStringList names = wordsOf(each.word("of"));
    std::vector<Element> result;
    int index = 0;
    for (const QStringList& row : rowsOf(withValues(each), names.size())) {
        Scope inner(*this);
        // Set before the columns, so a column that is itself named "index" wins.
        inner.values_["index"] = QString::number(index++);
        for (qsizetype column = 0; column < names.size(); ++column)
            inner.values_[names[column]] = row[column].trimmed();
        append(result, inner.expand(each.children));
    }
    return result;
}

// The body sees the caller's values, overlaid by the attributes of the call and then by defaults
// for those that the call leaves out. With width="10" height="$width" in the definition, a call
// with width="4" gets a height of 4.
std::vector<Element> Scope::instantiate(const Element& definition, const Element& call) const {
    Scope inner(*this);
    // Inside its own body the tag is a plain element again. This ends the recursion, and lets a
    // template wrap an element of the same name.
    inner.templates_.erase(call.tag);
    inner.content_ = call.children;
    for (const auto& [name, value] : call.attributes)
        inner.values_[name] = value;
    // Plain defaults come first, so that the others can refer to them.
    for (const bool refers : {false, true}) {
        for (const auto& [name, fallback] : definition.attributes) {
            if (name != "id" && !call.has(name) && fallback.contains('$') == refers)
                inner.values_[name] = inner.substitute(fallback, definition);
        }
    }
    std::vector<Element> result = inner.expand(definition.children);
    // A fault in what a template makes is most likely the caller's.
    for (Element& element : result)
        element.place = call.place;
    return result;
}

// Leaves out the children, which the callers expand themselves, and "if", which has done its work
// by then.
Element Scope::withValues(const Element& source) const {
    Element element;
    element.tag = source.tag;
    element.place = source.place;
    element.text = substitute(source.text, source);
    for (const auto& [name, value] : source.attributes) {
        if (name != "if")
            element.attributes[name] = substitute(value, source);
    }
    return element;
}

// Replaces $name, ${formula} and $$. With a = 3, "$a-${a}b-$$" becomes "3-3b-$"; the braces are
// needed there because "$ab" would look for "ab". Inserted values are not searched for references
// again.
QString Scope::substitute(const QString& text, const Element& where) const {
    static const QRegularExpression reference(R"(\$(?:([A-Za-z]\w*)|\{([^}]*)\}|(\$)))");
    if (!text.contains('$'))
        return text;
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
        result += text.mid(done, match.capturedStart() - done);
        if (match.hasCaptured(1))
            result += valueOf(match.captured(1), where);
        else
            result += match.hasCaptured(2) ? calculate(match.captured(2), where) : "$";
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

QString Scope::valueOf(const QString& name, const Element& where) const {
    const auto found = values_.find(name);
    if (found == values_.end())
        where.fail(QString("\"%1\" has no value here").arg(name));
    return found->second;
}

QString Scope::calculate(const QString& formula, const Element& where) const {
    // A bare name returns its text unchanged, so "${name}" also works for values that are not
    // numbers.
    if (values_.contains(formula))
        return values_.at(formula);
    const auto value = evaluate(formula, [&](const QString& name) { return where.toNumber(valueOf(name, where)); });
    if (!value)
        where.fail(QString("cannot work out \"%1\"").arg(formula));
    constexpr double PRECISION = 10'000;
    // Rounds to four decimals, so a third becomes 0.3333. Adding 0.0 turns a negative zero into
    // zero; otherwise -0.00001 would come out as "-0", which "if" does not take for "0".
    return QString::number(std::round(*value * PRECISION) / PRECISION + 0.0, 'g', 10);
}

} // namespace velquo::art
