#pragma once

#include "platform/base/Concat.h"
#include "support/ClassroomTest.h"
#include "support/Hex.h"
#include "support/ShownTexts.h"

#include <gmock/gmock.h>

namespace velquo::test {

/// A class in which the tools are looked at, in each size class.
class ToolScreenTest : public ClassroomTest, public testing::WithParamInterface<int> {
protected:
    [[nodiscard]] static int scale() { return GetParam(); }

    void enterClass() { enter({.sizeClass = scale()}); }
    void look(const char* name) { savePicture(concat("tools-", name, "-", scale())); }
};

} // namespace velquo::test
