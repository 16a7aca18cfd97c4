#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace velquo {

/// Where a layer stands in one frame: (x, y) places its pivot, about which it is scaled and turned.
struct LayerPose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;

    bool operator==(const LayerPose&) const = default;
};

/// How a layer travels from the key frame before to this one.
enum class KeyEase : std::uint8_t { LINEAR, JUMP, IN, OUT, IN_OUT, BACK, BOUNCE };

/// A pose that a layer has reached at a frame.
struct LayerKey {
    int frame = 1;
    LayerPose pose;
    KeyEase ease = KeyEase::LINEAR;
};

/// One moving picture of a timeline. Its frames count from 1 through all scenes.
struct MovieLayer {
    QString name; ///< A named layer takes touches as a child of its own.
    int image = 0;
    QRectF box; ///< What the image is stretched over, relative to the pivot.
    int firstFrame = 1;
    int lastFrame = 1;
    std::vector<LayerKey> keys; ///< At least one, by rising frame.

    bool isShownAt(int frame) const { return firstFrame <= frame && frame <= lastFrame; }
    LayerPose poseAt(int frame) const;
};

/// A name for a frame, counted from 1 within its scene.
struct FrameLabel {
    QString name;
    int frame = 1;
};

/// A named run of frames.
struct MovieScene {
    QString name;
    int frameCount = 1;
    std::vector<FrameLabel> labels; ///< By rising frame.
};

/// An animation: scenes played one after another, and layers stacked from the bottom up.
struct MovieTimeline {
    QRectF extent; ///< What the animation measures, whichever frame it shows.
    std::vector<MovieScene> scenes{MovieScene{}};
    std::vector<int> stopFrames;
    std::vector<MovieLayer> layers;

    int frameCount() const;
};

/// Everything that a movie file holds; see docs/movies.md.
struct MovieData {
    std::vector<QByteArray> images; ///< PNG files.
    std::map<QString, int> pictures;
    std::map<QString, MovieTimeline> clips;
    MovieTimeline main;
};

} // namespace velquo
