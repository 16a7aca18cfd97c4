/*
 * Reads and writes the binary movie format: a signature and a version, then images, pictures,
 * clips and the main timeline. Numbers take four bytes, the highest first, and each list, text and
 * PNG file follows its length. Reader eats its input from the front, so the order of its calls is
 * the format; the put() overloads of Writer mirror it, and a change to one side needs the same on
 * the other. The first broken rule throws and abandons the whole read, so the players of a movie
 * can rely on its indices and frames.
 */
#include "platform/movie/MovieFormat.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace velquo {
namespace {

constexpr QByteArrayView SIGNATURE{"VQMV"};
constexpr int VERSION = 1;
// For all scenes of a timeline together, which also keeps their sum well within an int.
constexpr int MAX_FRAMES = 1'000'000;
constexpr int MAX_IMAGE_SIDE = 8192;
// For all images of a movie together.
constexpr qint64 MAX_PIXELS = 256'000'000;
constexpr double MAX_MAGNITUDE = 1e6;

void require(bool condition, const char* fault) {
    if (!condition)
        throw MovieFormatError(fault);
}

/// Takes a movie file apart. Lists grow only as their items are read, so a false count allocates nothing.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : rest_(bytes) {}

    MovieData movie() {
        // readMovie() has already compared the signature, so it is only skipped.
        take(SIGNATURE.size());
        require(integer() == VERSION, "the movie is of an unknown version");
        MovieData movie;
        forEachItem([&] { movie.images.push_back(png()); });
        // Must be set before pictures and layers are read, since imageIndex() checks against it.
        // Without images its upper limit is -1, and any index is refused.
        imageCount_ = static_cast<int>(movie.images.size());
        forEachItem([&] {
            // Read in a statement of its own because an assignment evaluates its right side first,
            // which would take the index before the name. Of two equal names the later wins.
            const QString name = text();
            movie.pictures[name] = imageIndex();
        });
        forEachItem([&] {
            const QString name = text();
            movie.clips[name] = timeline();
        });
        movie.main = timeline();
        require(rest_.empty(), "the movie has bytes after its end");
        return movie;
    }

private:
    QByteArrayView take(qsizetype size) {
        // A negative length is refused here too, so callers may pass on what they have read.
        require(0 <= size && size <= rest_.size(), "the movie is cut short");
        const QByteArrayView taken = rest_.first(size);
        rest_ = rest_.sliced(size);
        return taken;
    }

    int integer() { return qFromBigEndian<qint32>(take(4).data()); }

    int integerWithin(int least, int most, const char* fault) {
        const int value = integer();
        require(least <= value && value <= most, fault);
        return value;
    }

    int frame(int least, int most) { return integerWithin(least, most, "the movie has a frame out of range"); }
    int imageIndex() { return integerWithin(0, imageCount_ - 1, "the movie refers to an image that it lacks"); }
    QString text() { return QString::fromUtf8(take(integer())); }

    double real() {
        const double value = std::bit_cast<float>(integer());
        // Not a number fails this comparison as well, and so do the infinities.
        require(std::abs(value) <= MAX_MAGNITUDE, "the movie has a number out of range");
        return value;
    }

    // Braces guarantee that the values are read from left to right, which the arguments of a plain
    // call would not. The poses, keys and labels below depend on this too.
    QRectF rectangle() { return {real(), real(), real(), real()}; }

    void forEachItem(const auto& readItem) {
        const int count = integer();
        require(count >= 0, "the movie has a negative count");
        for (int i = 0; i < count; ++i)
            readItem();
    }

    QByteArray png() {
        // A copy, because the movie outlives the bytes that it is read from.
        QByteArray file = take(integer()).toByteArray();
        const QSize size = declaredPngSize(file);
        require(!size.isEmpty(), "the movie holds an image that is no PNG");
        // The sum is kept in 64 bits, as the sides are not limited until the next check. Three
        // images of 8192 by 8192 come to 201,326,592 pixels and pass; a fourth goes beyond the
        // limit.
        pixels_ += qint64{size.width()} * size.height();
        require(std::max(size.width(), size.height()) <= MAX_IMAGE_SIDE && pixels_ <= MAX_PIXELS,
                "the movie's images are too large");
        return file;
    }

    MovieTimeline timeline() {
        // The scenes are emptied explicitly, since a timeline has one scene by default.
        MovieTimeline timeline{.extent = rectangle(), .scenes = {}, .stopFrames = {}, .layers = {}};
        int frameCount = 0;
        forEachItem([&] {
            // Each scene may use what the ones before have left: after 600,000 frames, 400,000
            // more. With none left the range is empty and a further scene is refused.
            timeline.scenes.push_back(scene(MAX_FRAMES - frameCount));
            frameCount += timeline.scenes.back().frameCount;
        });
        require(frameCount > 0, "the movie has a timeline without a scene");
        // Stop marks and layers count through all scenes, so the scenes have to be read first.
        forEachItem([&] { timeline.stopFrames.push_back(frame(1, frameCount)); });
        forEachItem([&] { timeline.layers.push_back(layer(frameCount)); });
        return timeline;
    }

    MovieScene scene(int mostFrames) {
        MovieScene scene{.name = text(), .frameCount = frame(1, mostFrames), .labels = {}};
        forEachItem([&] {
            // Labels may share a frame but not go back, because MovieClip finds them by binary
            // search.
            const int earliest = scene.labels.empty() ? 1 : scene.labels.back().frame;
            scene.labels.push_back({text(), frame(earliest, scene.frameCount)});
        });
        return scene;
    }

    MovieLayer layer(int frameCount) {
        MovieLayer layer;
        layer.name = text();
        layer.image = imageIndex();
        layer.box = rectangle();
        layer.firstFrame = frame(1, frameCount);
        layer.lastFrame = frame(layer.firstFrame, frameCount);
        forEachItem([&] {
            // Keys must rise strictly, as poseAt() divides by the distance between two. They may
            // lie beyond the timeline's end, so that a layer can head for a pose that it never
            // reaches.
            const int earliest = layer.keys.empty() ? 1 : layer.keys.back().frame + 1;
            layer.keys.push_back({frame(earliest, MAX_FRAMES), pose(), ease()});
        });
        require(!layer.keys.empty(), "the movie has a layer without a key frame");
        return layer;
    }

    LayerPose pose() { return {real(), real(), real(), real(), real(), real()}; }

    KeyEase ease() {
        // BOUNCE stands for the last ease here; one added after it has to take its place.
        return static_cast<KeyEase>(
            integerWithin(0, static_cast<int>(KeyEase::BOUNCE), "the movie has an unknown ease"));
    }

    QByteArrayView rest_;
    int imageCount_ = 0;
    qint64 pixels_ = 0;
};

/// Puts a movie file together.
class Writer {
public:
    // Gives its buffer away, so it can only be called on a writer that is done with.
    QByteArray movie(const MovieData& movie) && {
        bytes_.append(SIGNATURE);
        write(VERSION, movie.images, movie.pictures, movie.clips, movie.main);
        return std::move(bytes_);
    }

private:
    // The fold over the comma puts the values in the order in which they are given.
    void write(const auto&... values) { (put(values), ...); }

    void put(int value) {
        const qint32 bigEndian = qToBigEndian<qint32>(value);
        bytes_.append(std::bit_cast<std::array<char, 4>>(bigEndian).data(), 4);
    }

    void put(const QByteArray& bytes) {
        put(static_cast<int>(bytes.size()));
        bytes_.append(bytes);
    }

    // Byte arrays and strings are sized ranges too, but their own overloads match exactly and win
    // over this template.
    template <std::ranges::sized_range List>
    void put(const List& items) {
        put(static_cast<int>(items.size()));
        for (const auto& item : items)
            put(item);
    }

    // An entry of a map. Maps run in the order of their names, so equal movies give equal bytes.
    template <typename Value>
    void put(const std::pair<const QString, Value>& entry) {
        write(entry.first, entry.second);
    }

    // Numbers are stored in single precision, so a value such as 0.1 comes back slightly changed.
    void put(double value) { put(std::bit_cast<qint32>(static_cast<float>(value))); }
    void put(const QString& text) { put(text.toUtf8()); }
    void put(const QRectF& box) { write(box.x(), box.y(), box.width(), box.height()); }
    void put(const LayerPose& pose) { write(pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation, pose.alpha); }
    void put(const LayerKey& key) { write(key.frame, key.pose, static_cast<int>(key.ease)); }
    void put(const FrameLabel& label) { write(label.name, label.frame); }
    void put(const MovieScene& scene) { write(scene.name, scene.frameCount, scene.labels); }

    void put(const MovieLayer& layer) {
        write(layer.name, layer.image, layer.box, layer.firstFrame, layer.lastFrame, layer.keys);
    }

    void put(const MovieTimeline& timeline) {
        write(timeline.extent, timeline.scenes, timeline.stopFrames, timeline.layers);
    }

    QByteArray bytes_;
};

} // namespace

bool looksLikeMovie(const QByteArray& bytes) {
    return bytes.startsWith(SIGNATURE);
}

MovieData readMovie(const QByteArray& bytes) {
    require(looksLikeMovie(bytes), "the content is not a movie");
    return Reader(bytes).movie();
}

QByteArray writeMovie(const MovieData& movie) {
    return Writer().movie(movie);
}

// Reads no more than the header, so an image's size is known without unpacking it. Anything that
// does not start like a PNG file gives an invalid size, which counts as empty.
QSize declaredPngSize(const QByteArray& png) {
    // The length is given because the text contains zero bytes. Width and height follow directly,
    // four bytes each, so at least 24 bytes are needed.
    constexpr QByteArrayView head{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    if (!png.startsWith(head) || png.size() < head.size() + 8)
        return {};
    const char* size = png.constData() + head.size();
    return {qFromBigEndian<qint32>(size), qFromBigEndian<qint32>(size + 4)};
}

} // namespace velquo
