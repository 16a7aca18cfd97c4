#pragma once

#include "RenderCache.h"
#include "platform/movie/MovieData.h"

namespace velquo::art {

/// Collects <picture>, <clip> and <movie> elements into one movie file.
class MovieBuilder {
public:
    /// Everything is made `scale` times as large as it is drawn.
    MovieBuilder(RenderCache& cache, double scale) : cache_(cache), scale_(scale) {}

    void addPicture(const Element& picture, const QString& definitions);
    void addClip(const Element& clip, const QString& definitions);
    void setMain(const Element& movie, const QString& definitions);

    const MovieData& data() const { return data_; }

private:
    /// How the units of one timeline's source become those of the file, and pixels.
    struct Style {
        QString definitions;
        double scale = 1;
        double density = 1;
    };

    MovieTimeline timeline(const Element& source, const QString& definitions);
    void addScene(MovieTimeline& timeline, const Element& source, const Style& style);
    MovieLayer layer(const Element& source, int frameCount, const Style& style);
    int addImage(const QByteArray& png);
    QString claimName(const Element& element);

    RenderCache& cache_;
    double scale_;
    MovieData data_;
    std::map<QString, QString> placesByName_;
};

} // namespace velquo::art
