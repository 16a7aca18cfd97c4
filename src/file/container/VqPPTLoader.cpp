/*
 * Fetches the picture of one presentation step and decodes it, with one request at a time for the
 * whole client. The address is derived from that of the presentation, and the picture goes to the
 * caller's callback once it is decoded.
 */
#include "file/container/VqPPTLoader.h"

#include "app/device/VqDeviceAssets.h"
#include "app/log/Logger.h"

#include <algorithm>

namespace velquo {

std::shared_ptr<VqPPTLoader> VqPPTLoader::load(const QString& presentationUrl, OnComplete onComplete, int page,
                                               int frame) {
    if (const auto older = current_.lock())
        older->close();
    auto loader = make<VqPPTLoader>(pictureUrl(presentationUrl, page, frame), std::move(onComplete));
    // `current_` is a weak pointer and does not keep the loader alive; the caller has to hold the
    // returned one.
    current_ = loader;
    loader->start();
    return loader;
}

QString VqPPTLoader::pictureUrl(const QString& presentationUrl, int page, int frame) {
    // A query may hold slashes and dots of its own.
    const QString path = presentationUrl.section('?', 0, 0);
    // Without a slash `lastIndexOf` gives -1, so the name starts at 0.
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    const QString fileName = path.sliced(nameStart);
    // Only the last extension is cut: "lesson.v2.pptx" becomes "lesson.v2". A name without a dot
    // stays whole, as `left(-1)` returns all of it.
    return concat(path.first(nameStart), "image/", fileName.left(fileName.lastIndexOf('.')), "/",
                  bySizeClass<QString>("", "2@"), page, "_", std::max(frame, 0), ".jpg");
}

void VqPPTLoader::start() {
    fetcher_.load(url_, {.completed = {this, &VqPPTLoader::onFetched}, .failed = {this, &VqPPTLoader::onFailed}});
}

void VqPPTLoader::close() {
    // The load may be in either stage, so both are stopped.
    fetcher_.close();
    decoder_.cancel();
}

void VqPPTLoader::onFetched(const QByteArray& bytes) {
    decoder_.decode(bytes, {this, &VqPPTLoader::onDecoded});
}

void VqPPTLoader::onDecoded(const QImage& picture) {
    if (picture.isNull())
        onFailed({.text = "not a picture"});
    else
        onComplete_(picture);
}

void VqPPTLoader::onFailed(const LoadError& error) {
    Logger::error("ppt", concat(url_, ": ", error.text));
}

} // namespace velquo
