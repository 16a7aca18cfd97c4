/*
 * Collects the text fields below a node in tree order, drops the hidden and the empty ones, and
 * gives either their texts or the first field whose whole text matches. Both lookups share one
 * filter, so whatever shownTexts lists, shownText can find.
 */
#include "support/ShownTexts.h"

#include "platform/text/TextField.h"
#include "support/StageTest.h"

#include <stdexcept>

namespace velquo::test {
namespace {

std::vector<std::shared_ptr<TextField>> shownFields(const Node& root) {
    auto fields = StageDriver::findAllIn<TextField>(root);
    // isShown also asks for a stage, so a tree that is not on one yields nothing.
    std::erase_if(fields, [](const auto& field) { return !StageDriver::isShown(*field) || field->text().isEmpty(); });
    return fields;
}

} // namespace

QStringList shownTexts(const Node& root) {
    QStringList texts;
    for (const auto& field : shownFields(root))
        texts.append(field->text());
    return texts;
}

std::shared_ptr<Node> shownText(const Node& root, const QString& text) {
    for (const auto& field : shownFields(root))
        if (field->text() == text)
            return field;
    throw std::runtime_error("Nothing shows " + text.toStdString());
}

} // namespace velquo::test
