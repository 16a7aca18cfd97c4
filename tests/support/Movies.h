#pragma once

#include "platform/display/Color.h"
#include "platform/movie/MovieFormat.h"
#include "support/Nginx.h"

namespace velquo::test {

/// Builds a movie whose every frame is one colour.
class ColourMovie {
public:
    explicit ColourMovie(QSize size = {400, 300}) {
        data.main.extent = QRectF({}, size);
        data.main.scenes.clear();
    }

    ColourMovie& scene(Rgb colour, int frames) {
        data.main.scenes.push_back({.name = QString("scene %1").arg(data.main.scenes.size()), .frameCount = 0});
        return extend(colour, frames);
    }

    /// Lengthens the last scene by a labelled stretch, or labels its first frames if it has none yet.
    ColourMovie& label(const QString& name, Rgb colour, int frames) {
        MovieScene& last = data.main.scenes.back();
        last.labels.push_back({name, last.frameCount + 1});
        return extend(colour, frames);
    }

    QByteArray bytes() const { return writeMovie(data); }

    MovieData data;

private:
    ColourMovie& extend(Rgb colour, int frames) {
        if (frames == 0)
            return *this;
        const int first = data.main.frameCount() + 1;
        data.main.layers.push_back({.image = static_cast<int>(data.images.size()),
                                    .box = data.main.extent,
                                    .firstFrame = first,
                                    .lastFrame = first + frames - 1,
                                    .keys = {LayerKey{}}});
        data.images.push_back(pictureFile({4, 4}, QColor::fromRgb(colour)));
        data.main.scenes.back().frameCount += frames;
        return *this;
    }
};

inline constexpr Rgb COVER_COLOUR = 0x808080;
inline constexpr std::array<Rgb, 3> PAGE_COLOURS{0xFF0000, 0x00FF00, 0x0000FF};
inline constexpr int FRAMES_PER_PAGE = 10;

/// A cover and three pages, each a scene.
inline ColourMovie movieOfScenes() {
    ColourMovie movie;
    movie.scene(COVER_COLOUR, 1);
    for (const Rgb colour : PAGE_COLOURS)
        movie.scene(colour, FRAMES_PER_PAGE);
    return movie;
}

/// A cover and one scene with three labelled pages.
inline ColourMovie movieOfLabels() {
    ColourMovie movie;
    movie.scene(COVER_COLOUR, 1).scene(0, 0);
    for (const Rgb colour : PAGE_COLOURS)
        movie.label(QString::number(colour), colour, FRAMES_PER_PAGE);
    return movie;
}

} // namespace velquo::test
