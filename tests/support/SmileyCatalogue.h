#pragma once

#include "chat/smiley/SmileyDataHelper.h"
#include "support/SkinnedTest.h"

namespace velquo::test {

/// Fills the smiley catalogue from the shipped files, as a login does.
inline void loadSmileyCatalogue() {
    SmileyDataHelper& catalogue = SmileyDataHelper::getInstance();
    catalogue.initData(XmlElement::parse(appFileText("assets/smiley.xml")),
                       XmlElement::parse(appFileText("assets/magicSmiley.xml")));
    catalogue.initSmileyDatas();
}

} // namespace velquo::test
