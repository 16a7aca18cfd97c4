#pragma once

#include <QStringList>

#include <memory>

namespace velquo {
class Node;
}

namespace velquo::test {

/// The texts that can be seen below a node, in the order of the tree.
QStringList shownTexts(const Node& root);

/// The first field below a node that shows this text, to be tapped. Throws when there is none.
std::shared_ptr<Node> shownText(const Node& root, const QString& text);

} // namespace velquo::test
