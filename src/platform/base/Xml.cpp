/*
 * Turns an XML text into a tree of values, with one call of readElement for each element, nested
 * as the elements are. An error at any depth stays in the shared reader, ends the loops of all the
 * callers and makes parse drop the whole tree.
 */
#include "platform/base/Xml.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace velquo {
namespace {

constexpr int MAX_DEPTH = 100;

XmlElement readElement(QXmlStreamReader& reader, int depth) {
    XmlElement element{.name = reader.name().toString()};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes.insert(attribute.name().toString(), QString("").append(attribute.value()));
    // The root has depth 0, so elements down to depth 100 pass and one at 101 raises the error.
    if (depth > MAX_DEPTH)
        reader.raiseError();
    // A nested call consumes the end tag of its own element, so an end tag met here closes this
    // one.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.elements.push_back(readElement(reader, depth + 1));
        else if (reader.isCharacters() && !reader.isWhitespace())
            element.text += reader.text();
    }
    return element;
}

} // namespace

XmlElement XmlElement::parse(const QString& document) {
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement())
        return {};
    XmlElement root = readElement(reader, 0);
    return reader.hasError() ? XmlElement() : root;
}

const XmlElement& XmlElement::child(const QString& path) const {
    // Static, so that the reference outlives the call; looking up a child of it gives it again.
    static const XmlElement missing;
    const XmlElement* element = this;
    for (const QString& step : path.split('/')) {
        const auto found = std::ranges::find(element->elements, step, &XmlElement::name);
        if (found == element->elements.end())
            return missing;
        element = &*found;
    }
    return *element;
}

std::vector<XmlElement> XmlElement::children(const QString& childName) const {
    std::vector<XmlElement> named;
    std::ranges::copy_if(elements, std::back_inserter(named),
                         [&](const XmlElement& element) { return element.name == childName; });
    return named;
}

} // namespace velquo
