/*
 * Holds the one shared catalogue of smileys and looks up magic animations by their url. initData
 * only stores the documents, and the lists change when initSmileyDatas runs, so the order is
 * initData, then initSmileyDatas, then the readers.
 */
#include "chat/smiley/SmileyDataHelper.h"

#include <algorithm>

namespace velquo {

SmileyDataHelper& SmileyDataHelper::getInstance() {
    static SmileyDataHelper instance;
    return instance;
}

void SmileyDataHelper::initData(XmlElement smileyDocument, XmlElement magicSmileyDocument) {
    smileyDocument_ = std::move(smileyDocument);
    magicSmileyDocument_ = std::move(magicSmileyDocument);
}

void SmileyDataHelper::initSmileyDatas() {
    // Clearing first keeps a second run from doubling the entries. It also ends the life of
    // pointers into the list.
    smileyConfig_.clear();
    // The icon type stays MOVIE_CLIP, so the url is the bare name of an animation: "rose" would be
    // loaded from assets/ui/smile/rose.swf.
    for (const XmlElement& icon : smileyDocument_.children("icon"))
        smileyConfig_.push_back({.iconUrl = icon.attribute("url"), .iconStr = smileyCode(icon.attribute("str"))});

    magicSmileyConfig_.clear();
    for (const XmlElement& icon : magicSmileyDocument_.children("icon")) {
        magicSmileyConfig_.push_back({.type = SmileyType::MAGIC,
                                      .mName = icon.attribute("name"),
                                      .iconUrl = icon.attribute("url"),
                                      .iconStr = "发送魔法表情：" + icon.attribute("name")});
    }
}

bool SmileyDataHelper::isMagicSmiley(const QString& url) const {
    return std::ranges::find(magicSmileyConfig_, url, &SmileyVO::iconUrl) != magicSmileyConfig_.end();
}

QString SmileyDataHelper::getMagicName(const QString& url) const {
    const auto found = std::ranges::find(magicSmileyConfig_, url, &SmileyVO::iconUrl);
    return found == magicSmileyConfig_.end() ? QString{} : found->mName;
}

} // namespace velquo
