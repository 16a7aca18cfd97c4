#pragma once

#include "chat/smiley/SmileyVO.h"
#include "platform/base/Xml.h"

namespace velquo {

/// The catalogue of smileys and magic smileys. A message carries only their chat codes, never pictures.
class SmileyDataHelper {
public:
    static SmileyDataHelper& getInstance();

    /// The chat code of the smiley with this name.
    [[nodiscard]] static QString smileyCode(const QString& name) { return "发送表情：" + name; }

    void initData(XmlElement smileyDocument, XmlElement magicSmileyDocument);
    /// Builds both lists anew from the documents.
    void initSmileyDatas();

    [[nodiscard]] const SmileyList& smileyConfig() const { return smileyConfig_; }
    [[nodiscard]] const SmileyList& magicSmileyConfig() const { return magicSmileyConfig_; }

    /// Whether `url` names an animation of the catalogue.
    [[nodiscard]] bool isMagicSmiley(const QString& url) const;
    /// Empty for an unknown animation.
    [[nodiscard]] QString getMagicName(const QString& url) const;

private:
    XmlElement smileyDocument_;
    XmlElement magicSmileyDocument_;
    SmileyList smileyConfig_;
    SmileyList magicSmileyConfig_;
};

} // namespace velquo
