#pragma once

#include <QString>

namespace velquo {

struct XmlElement;

/// A way to reach the school's service desk.
struct TopContactVO {
    static constexpr int TELEPHONE = 1;
    static constexpr int MESSENGER = 2;

    int id = 0;
    QString name;
    QString label;
    QString url;

    void readXML(const XmlElement& item);
};

} // namespace velquo
