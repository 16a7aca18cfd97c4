/*
 * Expands each sheet in a scope and hands what is left, by its tag, to a movie builder or to the
 * render cache. Shared sheets work on the packer's own scope and definitions, ordinary sheets on
 * copies of them, so shared sheets have to be added first. Package files are common to all sheets,
 * while movies and images with a path of their own collect in `singles_`; `result` joins the two.
 */
#include "Packer.h"

#include <algorithm>

namespace velquo::art {

// The sheet is kept because the shared scope holds pointers to its templates; a list never moves
// its elements.
void Packer::addSharedSheet(const QString& path) {
    pack(sharedSheets_.emplace_back(readSheet(path)), sharedScope_, sharedDefinitions_);
}

void Packer::addSheet(const QString& path) {
    Scope scope = sharedScope_;
    QString definitions = sharedDefinitions_;
    pack(readSheet(path), scope, definitions);
}

PackedArt Packer::result() const {
    PackedArt art = singles_;
    for (const PackageFile& file : packageFiles_)
        art.movies[file.path] = file.builder.data();
    return art;
}

void Packer::pack(const Element& sheet, Scope& scope, QString& definitions) {
    // Expansion is over before the first element is handled, but definitions grow along the way: a
    // picture gets only the <defs> above it and the shared ones.
    for (const Element& element : scope.expand(sheet.children)) {
        if (element.tag == "defs")
            definitions += toXml(element);
        else if (element.tag == "package")
            packageFiles_.push_back({element.word("name"), element.word("path"), {cache_, element.number("scale", 1)}});
        else if (element.tag == "picture" || element.tag == "clip")
            addToPackage(element, element.word("package", sheet.word("package", "ui")), definitions);
        else if (element.tag == "movie")
            addMovie(element, definitions);
        else if (element.tag == "image")
            addImage(element, definitions);
        else
            element.fail(QString("<%1> is no picture, clip, movie, image or template").arg(element.tag));
    }
}

void Packer::addToPackage(const Element& element, const QString& package, const QString& definitions) {
    // Without this check, an element with an unknown package would match no file below and vanish
    // silently.
    if (std::ranges::count(packageFiles_, package, &PackageFile::package) == 0)
        element.fail(QString("there is no package \"%1\"").arg(package));
    for (PackageFile& file : packageFiles_) {
        if (file.package != package)
            continue;
        if (element.tag == "picture")
            file.builder.addPicture(element, definitions);
        else
            file.builder.addClip(element, definitions);
    }
}

void Packer::addMovie(const Element& movie, const QString& definitions) {
    MovieBuilder builder(cache_, movie.number("scale", 1));
    builder.setMain(movie, definitions);
    singles_.movies[claimPath(movie)] = builder.data();
}

void Packer::addImage(const Element& image, const QString& definitions) {
    const QString path = claimPath(image);
    const Drawing drawing{image.children, definitions, image.number("scale", 1)};
    singles_.images[path] =
        cache_.render(drawing, QRectF({}, image.size()), path.endsWith(".jpg") ? "JPG" : "PNG").file;
}

// Records nothing itself: the path counts as taken once the caller has stored its result under it.
QString Packer::claimPath(const Element& element) const {
    QString path = element.word("path");
    if (singles_.movies.contains(path) || singles_.images.contains(path))
        element.fail(QString("\"%1\" is made twice").arg(path));
    return path;
}

} // namespace velquo::art
