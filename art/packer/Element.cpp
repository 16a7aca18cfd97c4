/*
 * Reads an art sheet into a tree of elements, gives checked access to their attributes and writes
 * elements back as XML. readSheet() opens the file and lets readElement() build the tree
 * recursively, then checks the XML and the root before it returns anything. The accessors build on
 * word(), toNumber() and toInteger(), and their faults end in fail(), which throws with the place
 * recorded while reading.
 */
#include "Element.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <cmath>

namespace velquo::art {
namespace {

QString placeOf(const QString& path, const QXmlStreamReader& reader) {
    return QString("%1:%2").arg(path).arg(reader.lineNumber());
}

// Expects the reader on a start tag and leaves it on the matching end tag, so that the caller's
// loop goes on with the next sibling. Text on either side of a child is joined into one string,
// and its position among the children is lost.
Element readElement(QXmlStreamReader& reader, const QString& path) {
    Element element;
    element.tag = reader.qualifiedName().toString();
    element.place = placeOf(path, reader);
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes[attribute.qualifiedName().toString()] = attribute.value().toString();
    // atEnd() also holds after an XML error, so broken input ends every level of the recursion and
    // readSheet() reports it.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, path));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    element.text = element.text.trimmed();
    return element;
}

} // namespace

QString Element::word(const QString& name) const {
    if (!has(name))
        fail(QString("<%1> needs the attribute \"%2\"").arg(tag, name));
    return attributes.at(name);
}

QString Element::word(const QString& name, const QString& fallback) const {
    return has(name) ? word(name) : fallback;
}

double Element::number(const QString& name) const {
    return toNumber(word(name));
}

double Element::number(const QString& name, double fallback) const {
    // The fallback stands in only for a missing attribute; one that is present but malformed still
    // throws. The same holds for integer() and point().
    return has(name) ? number(name) : fallback;
}

int Element::integer(const QString& name, int fallback) const {
    return has(name) ? toInteger(word(name)) : fallback;
}

QPointF Element::point(const QString& name) const {
    const QStringList numbers = wordsOf(word(name));
    if (numbers.size() != 2)
        fail(QString("\"%1\" takes two numbers").arg(name));
    return {toNumber(numbers[0]), toNumber(numbers[1])};
}

QPointF Element::point(const QString& name, QPointF fallback) const {
    return has(name) ? point(name) : fallback;
}

QSizeF Element::size() const {
    const QPointF corner = point("size");
    // Refuses zero and negative sides, so callers get two positive numbers.
    if (corner.x() <= 0 || corner.y() <= 0)
        fail("the size is empty");
    return {corner.x(), corner.y()};
}

double Element::toNumber(const QString& digits) const {
    bool isNumber = false;
    const double value = digits.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        fail(QString("\"%1\" is not a number").arg(digits));
    return value;
}

int Element::toInteger(const QString& digits) const {
    bool isInteger = false;
    const int value = digits.toInt(&isInteger);
    if (!isInteger)
        fail(QString("\"%1\" is not a whole number").arg(digits));
    return value;
}

void Element::fail(const QString& what) const {
    throw ArtError(place + ": " + what);
}

Element readSheet(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ArtError(path + ": " + file.errorString());
    QXmlStreamReader reader(&file);
    // Names keep their prefix as written, such as "xlink:href", and the sheet need not declare it.
    reader.setNamespaceProcessing(false);
    Element sheet = reader.readNextStartElement() ? readElement(reader, path) : Element{};
    // Comes before the root check, so that a sheet with broken XML is reported with its line and
    // not as having the wrong root.
    if (reader.hasError())
        throw ArtError(placeOf(path, reader) + ": " + reader.errorString());
    if (sheet.tag != "art")
        throw ArtError(path + ": the root element of a sheet is <art>");
    return sheet;
}

// The reader has decoded entities, so text and values must be escaped again. Text is written ahead
// of all children, wherever it stood in the sheet.
QString toXml(const Element& element) {
    QString xml = "<" + element.tag;
    for (const auto& [name, value] : element.attributes)
        xml += QString(" %1=\"%2\"").arg(name, value.toHtmlEscaped());
    return xml + ">" + element.text.toHtmlEscaped() + toXml(element.children) + "</" + element.tag + ">";
}

QString toXml(const std::vector<Element>& elements) {
    QString xml;
    for (const Element& element : elements)
        xml += toXml(element);
    return xml;
}

QStringList wordsOf(const QString& text) {
    // Tabs and line breaks count as blanks too, and a blank text gives an empty list.
    return text.simplified().split(' ', Qt::SkipEmptyParts);
}

} // namespace velquo::art
