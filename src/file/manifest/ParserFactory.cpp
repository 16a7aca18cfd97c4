/*
 * Turns a manifest's XML into page, action and resource records. The factory hands out the
 * parsers; the page parser takes an action parser from it on construction and runs that over each
 * `resourceref` of a page. The resource parser also keeps a map from identifier to type between
 * calls, so getType answers only for what the same object has read before.
 */
#include "file/manifest/ParserFactory.h"

#include "platform/base/Xml.h"

#include <QJsonDocument>

namespace velquo {
namespace {

/// Reads one action of a page.
class ActionParserV1 : public IParser<ActionVO> {
public:
    ActionVO parser(const XmlElement& reference) override {
        // Text that is not a JSON object gives an empty one, so a missing or broken `param` yields
        // an action without parameters instead of an error.
        return {.resourceId = reference.attribute("identifier"),
                .action = kindOf(reference.attribute("action")),
                .param = QJsonDocument::fromJson(reference.attribute("param").toUtf8()).object()};
    }

private:
    static ActionKind kindOf(const QString& name) {
        if (name == "LAYER")
            return ActionKind::LAYER;
        return name == "ALPHA" ? ActionKind::ALPHA : ActionKind::UNKNOWN;
    }
};

/// Reads the pages of a manifest, with their actions.
class PageParserV1 : public IPageParser {
public:
    explicit PageParserV1(const ParserFactory& factory) : actionParser_(factory.getActionParser(1)) {}

    std::vector<PageVO> paraserPages(const XmlElement& manifest) override {
        std::vector<PageVO> pages;
        for (const XmlElement& group : manifest.children("pages")) {
            for (const XmlElement& page : group.children("page"))
                pages.push_back(pageOf(page));
        }
        return pages;
    }

private:
    PageVO pageOf(const XmlElement& element) {
        PageVO page{element.attribute("id"), element.attribute("title"), element.attribute("parent")};
        // References to one resource share a list in the order read, while the map sorts the
        // resources by identifier: b, a, b gives a with one action and b with two.
        for (const XmlElement& reference : element.children("resourceref"))
            page.resources[reference.attribute("identifier")].push_back(actionParser_->parser(reference));
        return page;
    }

    std::unique_ptr<IParser<ActionVO>> actionParser_;
};

/// Reads the resources that the actions of a manifest refer to.
class ResourceParserV1 : public IResParser {
public:
    ManifestResources parser(const XmlElement& manifest) override {
        const XmlElement& resources = manifest.child("resources");
        ManifestResources result;
        for (const XmlElement& resource : resources.children("resource")) {
            // The base goes in front as it is, with no slash added: `res/` and `a.m3u8` make
            // `res/a.m3u8`. Both lists grow together, so one index finds a file's address and
            // identifier.
            result.list << resources.attribute("base") + resource.child("file").attribute("href");
            result.ids << resource.attribute("identifier");
            // A repeated identifier overwrites its earlier type, though the lists keep both
            // entries.
            types_[result.ids.back()] = resource.attribute("restype");
        }
        return result;
    }

    std::optional<QString> getType(const QString& identifier) const override {
        const auto found = types_.find(identifier);
        return found == types_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<QString, QString> types_;
};

} // namespace

// The match is exact: 1.0 gets a parser, 1.1 gets null.
std::unique_ptr<IPageParser> ParserFactory::getPageParser(double version) const {
    return version == 1 ? std::make_unique<PageParserV1>(*this) : nullptr;
}

std::unique_ptr<IParser<ActionVO>> ParserFactory::getActionParser(double version) const {
    return version == 1 ? std::make_unique<ActionParserV1>() : nullptr;
}

std::unique_ptr<IResParser> ParserFactory::getResourceParser(double version) const {
    return version == 1 ? std::make_unique<ResourceParserV1>() : nullptr;
}

} // namespace velquo
