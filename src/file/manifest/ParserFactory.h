#pragma once

#include "file/manifest/ManifestRecords.h"

#include <memory>
#include <optional>

namespace velquo {

struct XmlElement;

/// Reads one kind of thing out of a courseware manifest.
template <typename Result>
class IParser {
public:
    virtual ~IParser() = default;
    virtual Result parser(const XmlElement& xml) = 0;
};

/// Reads a manifest's pages.
class IPageParser {
public:
    virtual ~IPageParser() = default;
    virtual std::vector<PageVO> paraserPages(const XmlElement& manifest) = 0;
};

/// Reads a manifest's resources, and remembers the type of each that it has ever read.
class IResParser : public IParser<ManifestResources> {
public:
    [[nodiscard]] virtual std::optional<QString> getType(const QString& identifier) const = 0;
};

/// Hands out new parsers by manifest version; null for a version that has none.
class ParserFactory {
public:
    [[nodiscard]] std::unique_ptr<IPageParser> getPageParser(double version) const;
    /// Its parser takes a `resourceref` element.
    [[nodiscard]] std::unique_ptr<IParser<ActionVO>> getActionParser(double version) const;
    [[nodiscard]] std::unique_ptr<IResParser> getResourceParser(double version) const;
};

} // namespace velquo
