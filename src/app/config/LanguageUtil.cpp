/*
 * Keeps one process-wide table keyed by the id text of each `content` element; a lookup turns its
 * number into plain decimal text, so an entry written "007" is not found by 7.
 */
#include "app/config/LanguageUtil.h"

#include "platform/base/Xml.h"

#include <QHash>

namespace velquo {
namespace {

QHash<QString, QString> languageDic;

} // namespace

void LanguageUtil::initData(const XmlElement& language) {
    languageDic.clear();
    for (const XmlElement& content : language.children("content"))
        languageDic.insert(content.attribute("id"), content.attribute("str"));
}

QString LanguageUtil::getText(int id) {
    return languageDic.value(QString::number(id));
}

} // namespace velquo
