#pragma once

#include <QMap>
#include <QString>

#include <vector>

namespace velquo {

/// An XML element as a value. Whatever is missing reads as an empty element or text, so look-ups chain unchecked.
struct XmlElement {
    QString name;
    /// The element's own text, without that of its children, exactly as written.
    QString text;
    QMap<QString, QString> attributes;
    std::vector<XmlElement> elements;

    /// The root element; an empty one when the document is malformed or absurdly deep.
    static XmlElement parse(const QString& document);

    [[nodiscard]] bool isEmpty() const { return name.isEmpty(); }
    [[nodiscard]] QString attribute(const QString& attributeName) const { return attributes.value(attributeName); }

    /// The first element at a path of names, such as "audio/volume".
    [[nodiscard]] const XmlElement& child(const QString& path) const;
    /// Every child of that name, in document order.
    [[nodiscard]] std::vector<XmlElement> children(const QString& childName) const;
};

} // namespace velquo
