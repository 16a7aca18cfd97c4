#pragma once

#include "MovieBuilder.h"
#include "Scope.h"

#include <list>

namespace velquo::art {

/// What a set of sheets comes to, by path.
struct PackedArt {
    std::map<QString, MovieData> movies;
    std::map<QString, QByteArray> images;
};

/// Turns sheets into movies and image files. All operations throw ArtError.
class Packer {
public:
    explicit Packer(RenderCache& cache) : cache_(cache) {}

    /// Reads a sheet whose values, templates, <defs> and packages hold for all sheets that follow.
    void addSharedSheet(const QString& path);
    void addSheet(const QString& path);

    PackedArt result() const;

private:
    /// One file of a package, which has a file for each size class.
    struct PackageFile {
        QString package;
        QString path;
        MovieBuilder builder;
    };

    void pack(const Element& sheet, Scope& scope, QString& definitions);
    void addToPackage(const Element& element, const QString& package, const QString& definitions);
    void addMovie(const Element& movie, const QString& definitions);
    void addImage(const Element& image, const QString& definitions);
    QString claimPath(const Element& element) const;

    RenderCache& cache_;
    std::list<Element> sharedSheets_;
    Scope sharedScope_;
    QString sharedDefinitions_;
    std::list<PackageFile> packageFiles_;
    PackedArt singles_;
};

} // namespace velquo::art
