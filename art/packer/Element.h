#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <map>
#include <stdexcept>
#include <vector>

namespace velquo::art {

/// A fault in an art source, worded as "file:line: what".
struct ArtError : std::runtime_error {
    explicit ArtError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// An element of an art sheet. The typed accessors throw ArtError when an attribute is missing or malformed.
struct Element {
    QString tag;
    std::map<QString, QString> attributes;
    QString text;
    std::vector<Element> children;
    QString place; ///< "file:line"

    bool has(const QString& name) const { return attributes.contains(name); }
    QString word(const QString& name) const;
    QString word(const QString& name, const QString& fallback) const;
    double number(const QString& name) const;
    double number(const QString& name, double fallback) const;
    int integer(const QString& name, int fallback) const;
    /// An attribute of two numbers, such as "20 12".
    QPointF point(const QString& name) const;
    QPointF point(const QString& name, QPointF fallback) const;
    QSizeF size() const;

    double toNumber(const QString& digits) const;
    int toInteger(const QString& digits) const;
    [[noreturn]] void fail(const QString& what) const;
};

Element readSheet(const QString& path);

QString toXml(const Element& element);
QString toXml(const std::vector<Element>& elements);

/// The blank-separated words of a text.
QStringList wordsOf(const QString& text);

} // namespace velquo::art
