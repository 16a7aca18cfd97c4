#pragma once

#include "platform/base/Concat.h"
#include "platform/text/TextField.h"
#include "support/ClassroomTest.h"

#include <gmock/gmock.h>

namespace velquo::test {

/// A class in which the tools are looked at, in each size class.
class ToolScreenTest : public ClassroomTest, public testing::WithParamInterface<int> {
protected:
    [[nodiscard]] static int scale() { return GetParam(); }

    void enterClass() { enter({.sizeClass = scale()}); }
    void look(const char* name) { savePicture(concat("tools-", name, "-", scale())); }

    /// The texts that can be seen in a view, from the bottom of the display tree up.
    static QStringList textsIn(const Node& view) {
        QStringList texts;
        for (const auto& field : findAllIn<TextField>(view))
            if (isShown(*field) && !field->text().isEmpty())
                texts.append(field->text());
        return texts;
    }

    void tapText(const Node& view, const QString& text) {
        for (const auto& field : findAllIn<TextField>(view))
            if (isShown(*field) && field->text() == text)
                return tap(field);
        ADD_FAILURE() << "Nothing says " << qUtf8Printable(text);
    }
};

inline QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

} // namespace velquo::test
