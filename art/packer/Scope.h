#pragma once

#include "Element.h"

namespace velquo::art {

/// The values and templates known at one place of a sheet. Expanding elements in it leaves plain drawings: no <let>,
/// <template>, <each> or "$" remains.
class Scope {
public:
    /// What the elements define stays known in this scope.
    std::vector<Element> expand(const std::vector<Element>& elements);

private:
    void expandInto(std::vector<Element>& result, const Element& source);
    std::vector<Element> repeat(const Element& each) const;
    std::vector<Element> instantiate(const Element& definition, const Element& call) const;
    Element withValues(const Element& source) const;
    QString substitute(const QString& text, const Element& where) const;
    QString valueOf(const QString& name, const Element& where) const;
    QString calculate(const QString& formula, const Element& where) const;

    std::map<QString, QString> values_;
    std::map<QString, const Element*> templates_; ///< Into the sheets, which outlive every scope.
    std::vector<Element> content_;                ///< The children of the template call being expanded.
};

} // namespace velquo::art
