/*
 * Finds the sheets, packs them all in memory and then writes the files, the contact sheet or both,
 * as the options ask. A fault in a sheet travels up to `main` as an ArtError, before any art has
 * been written.
 */
#include "ContactSheet.h"
#include "platform/movie/MovieFormat.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QGuiApplication>

#include <iostream>

namespace velquo::art {
namespace {

/// The named sheets and those in the named folders, each once.
QStringList sheetsIn(const QStringList& paths) {
    // Paths are cleaned so that "a//b.xml" and "a/b.xml" count as one sheet. A path that is no
    // folder is taken as it stands, whether or not it exists.
    QStringList sheets;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir())
            sheets << QDir::cleanPath(path);
        for (QDirIterator files(path, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            sheets << QDir::cleanPath(files.next());
    }
    // Makes the order independent of how the file system lists a folder. The order matters, since
    // a shared sheet sees only what the ones before it define.
    sheets.sort();
    sheets.removeDuplicates();
    return sheets;
}

PackedArt pack(const QCommandLineParser& options) {
    // The hash of the executable serves as the cache's version, so a rebuilt packer that differs
    // in any byte renders everything anew.
    const QByteArray program = readFile(QCoreApplication::applicationFilePath());
    RenderCache cache(options.value("cache"), QCryptographicHash::hash(program, QCryptographicHash::Md5));
    Packer packer(cache);
    const QStringList shared = sheetsIn(options.values("shared"));
    for (const QString& path : shared)
        packer.addSharedSheet(path);
    for (const QString& path : sheetsIn(options.positionalArguments())) {
        // The folders to pack may contain the shared sheets, which must not be packed a second
        // time.
        if (!shared.contains(path))
            packer.addSheet(path);
    }
    // Not reached when a sheet fails, so the cache file then keeps the entries of the run before.
    cache.save();
    return packer.result();
}

void writeAll(const PackedArt& art, const QDir& folder) {
    for (const auto& [path, movie] : art.movies)
        writeFile(folder.filePath(path), writeMovie(movie));
    for (const auto& [path, file] : art.images)
        writeFile(folder.filePath(path), file);
}

void run(const QCommandLineParser& options) {
    const PackedArt art = pack(options);
    if (options.isSet("out"))
        writeAll(art, options.value("out"));
    if (options.isSet("contact-sheet")) {
        const QImage sheet = contactSheet(art, QRegularExpression(options.value("only")), options.value("ground"));
        writeFile(options.value("contact-sheet"), encode(sheet, "PNG"));
    }
}

} // namespace
} // namespace velquo::art

int main(int argc, char** argv) {
    // Has to be set before the application object exists, which loads the platform plugin. With
    // "offscreen", no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription("Packs art sheets into movies and image files; see docs/movies.md.");
    options.addHelpOption();
    options.addPositionalArgument("sheets", "Sheets, or folders that hold them.", "SHEET...");
    options.addOptions({
        {"shared", "Sheets whose definitions hold for all others.", "path", "art/shared"},
        {"out", "The folder to write into.", "folder"},
        {"cache", "Where to keep renderings between runs.", "file"},
        {"contact-sheet", "Writes an overview of the art.", "png"},
        {"only", "Limits the overview to items whose \"path:name\" matches.", "regex"},
        {"ground", "The overview's background.", "colour", "#c9d0d9"},
    });
    // Ends the program by itself for --help and for unknown options.
    options.process(application);
    try {
        velquo::art::run(options);
    } catch (const velquo::art::ArtError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
