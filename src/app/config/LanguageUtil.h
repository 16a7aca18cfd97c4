#pragma once

#include <QString>

namespace velquo {

struct XmlElement;

/// The user-visible texts of the chosen language, by numeric id.
class LanguageUtil {
public:
    /// Replaces all texts with those of a language file.
    static void initData(const XmlElement& language);

    /// A null text when the language has no such entry.
    static QString getText(int id);
};

} // namespace velquo
