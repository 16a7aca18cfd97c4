/*
 * Builds the pictures, the clips and the main timeline of a movie from sheet elements. A picture
 * is rendered into a box of its declared size, while a timeline is made of scenes, whose layers
 * are rendered one by one and moved by keys. addScene() appends to the timeline and shifts layers
 * and stops by the frames already there, so scenes must be added in playing order. Pictures and
 * clips share one set of names, and all of them share one list of images.
 */
#include "MovieBuilder.h"

#include <QStringList>

#include <algorithm>

namespace velquo::art {
namespace {

// Frames count from 1, and "end" is the last one: with 30 frames, both 0 and 31 fail.
int frameOf(const Element& where, const QString& text, int frameCount) {
    const int frame = text == "end" ? frameCount : where.toInteger(text);
    if (frame < 1 || frame > frameCount)
        where.fail(QString("frame %1 is not within 1..%2").arg(frame).arg(frameCount));
    return frame;
}

KeyEase easeOf(const Element& where, const QString& name) {
    static const QStringList names{"linear", "jump", "in", "out", "in-out", "back", "bounce"};
    if (!names.contains(name))
        where.fail(QString("the ease \"%1\" is none of: %2").arg(name, names.join(", ")));
    // The position in the list becomes the enum value, so the names must stand in the order of
    // KeyEase.
    return static_cast<KeyEase>(names.indexOf(name));
}

/// Applies one word of a key frame, such as "alpha=0.5" or "back".
void applySetting(LayerKey& key, const QString& setting, const Element& where) {
    // "scale" is listed twice, so that one setting writes both scaleX and scaleY. This is why the
    // map allows repeated keys and the code below loops over a range.
    static const std::multimap<QString, double LayerPose::*> properties{
        {"x", &LayerPose::x},           {"y", &LayerPose::y},          {"sx", &LayerPose::scaleX},
        {"sy", &LayerPose::scaleY},     {"scale", &LayerPose::scaleX}, {"scale", &LayerPose::scaleY},
        {"turn", &LayerPose::rotation}, {"alpha", &LayerPose::alpha}};
    if (!setting.contains('=')) {
        key.ease = easeOf(where, setting);
        return;
    }
    const auto [first, last] = properties.equal_range(setting.section('=', 0, 0));
    if (first == last)
        where.fail(QString("\"%1\" sets none of: x, y, sx, sy, scale, turn, alpha").arg(setting));
    for (auto property = first; property != last; ++property)
        key.pose.*property->second = where.toNumber(setting.section('=', 1));
}

/// Reads "1: alpha=0 y=8; 10: alpha=1 y=0 back". What a key does not set stays as it was in the key before.
std::vector<LayerKey> keysOf(const Element& layer, int frameCount) {
    std::vector<LayerKey> keys;
    // simplified() strips the blanks at the end, so a closing semicolon does not leave an entry of
    // its own.
    for (const QString& entry : layer.word("keys", "").simplified().split(';', Qt::SkipEmptyParts)) {
        // Only the pose carries over from the key before; the ease starts from its default each
        // time.
        LayerKey key{.frame = frameOf(layer, entry.section(':', 0, 0).trimmed(), frameCount),
                     .pose = keys.empty() ? LayerPose{} : keys.back().pose};
        // Equal frames fail too, so no two keys of a layer share a frame.
        if (!keys.empty() && key.frame <= keys.back().frame)
            layer.fail("key frames must rise");
        for (const QString& setting : wordsOf(entry.section(':', 1)))
            applySetting(key, setting, layer);
        keys.push_back(key);
    }
    // A layer without keys still gets one, because layer() puts the pivot into the keys, and that
    // is what sets the layer in its place.
    return keys.empty() ? std::vector{LayerKey{}} : keys;
}

std::vector<FrameLabel> labelsOf(const Element& scene, int frameCount) {
    std::vector<FrameLabel> labels;
    // Each word is a name and a frame, such as "loop=12" or "last=end". The frames stay relative
    // to the scene, unlike the stop frames.
    for (const QString& entry : wordsOf(scene.word("labels", "")))
        labels.push_back({entry.section('=', 0, 0), frameOf(scene, entry.section('=', 1), frameCount)});
    std::ranges::sort(labels, {}, &FrameLabel::frame);
    return labels;
}

/// The layers of a scene. Each run of shapes between them becomes a still layer.
std::vector<Element> layersOf(const Element& scene) {
    std::vector<Element> layers;
    bool inRun = false;
    for (const Element& child : scene.children) {
        if (child.tag == "layer") {
            layers.push_back(child);
        } else {
            // Two shapes, a layer and another shape make three layers. A layer made for a run has
            // no attributes, so it shows in all frames of the scene and pivots on its centre; it
            // takes the place of its first shape for error messages.
            if (!inRun)
                layers.emplace_back().place = child.place;
            layers.back().children.push_back(child);
        }
        inRun = child.tag != "layer";
    }
    return layers;
}

// Moves a layer from the scene's frame numbers to the timeline's. The range and the keys must
// shift together, or the motion would run at the wrong time.
void delay(MovieLayer& layer, int frames) {
    layer.firstFrame += frames;
    layer.lastFrame += frames;
    for (LayerKey& key : layer.keys)
        key.frame += frames;
}

} // namespace

void MovieBuilder::addPicture(const Element& picture, const QString& definitions) {
    const Rendering rendering = cache_.render({picture.children, definitions, scale_}, QRectF({}, picture.size()));
    data_.pictures[claimName(picture)] = addImage(rendering.file);
}

void MovieBuilder::addClip(const Element& clip, const QString& definitions) {
    data_.clips[claimName(clip)] = timeline(clip, definitions);
}

void MovieBuilder::setMain(const Element& movie, const QString& definitions) {
    data_.main = timeline(movie, definitions);
}

MovieTimeline MovieBuilder::timeline(const Element& source, const QString& definitions) {
    // Geometry and pixels scale apart. With scale_ 2 and density 1.5, images have 3 pixels a unit
    // and lengths are doubled; with scaled-by="view" the lengths stay in units, but the images are
    // as fine as before.
    const Style style{.definitions = definitions,
                      .scale = source.word("scaled-by", "") == "view" ? 1 : scale_,
                      .density = scale_ * source.number("density", 1)};
    MovieTimeline timeline;
    timeline.extent = {source.point("origin", {}) * style.scale, source.size() * style.scale};
    // Drops whatever scenes a fresh timeline holds, so that only those added below remain.
    timeline.scenes.clear();
    // Without a scene child, the element itself is read as the only scene, with its own frames,
    // stop and labels.
    if (std::ranges::count(source.children, "scene", &Element::tag) == 0) {
        addScene(timeline, source, style);
        return timeline;
    }
    for (const Element& scene : source.children) {
        if (scene.tag != "scene")
            scene.fail("only scenes may stand beside a <scene>");
        addScene(timeline, scene, style);
    }
    return timeline;
}

void MovieBuilder::addScene(MovieTimeline& timeline, const Element& source, const Style& style) {
    // Must be read before the new scene joins the list. After a scene of 20 frames, "end" as a
    // stop in a scene of 10 becomes frame 30.
    const int framesBefore = timeline.frameCount();
    const int frameCount = source.integer("frames", 1);
    if (frameCount < 1)
        source.fail("a scene needs a frame");
    timeline.scenes.push_back({source.word("name", ""), frameCount, labelsOf(source, frameCount)});
    for (const QString& frame : wordsOf(source.word("stop", "")))
        timeline.stopFrames.push_back(framesBefore + frameOf(source, frame, frameCount));
    for (const Element& element : layersOf(source))
        delay(timeline.layers.emplace_back(layer(element, frameCount, style)), framesBefore);
}

MovieLayer MovieBuilder::layer(const Element& source, int frameCount, const Style& style) {
    const Rendering rendering = cache_.render({source.children, style.definitions, style.density}, std::nullopt);
    // The pivot is in the drawing's units, and by default it is the middle of what was rendered.
    const QPointF pivot = source.point("pivot", rendering.box.center());
    const QString shown = source.word("frames", "1..end");
    MovieLayer layer{.name = source.word("name", ""),
                     .image = addImage(rendering.file),
                     .box = {(rendering.box.topLeft() - pivot) * style.scale, rendering.box.size() * style.scale},
                     .firstFrame = frameOf(source, shown.section("..", 0, 0), frameCount),
                     .lastFrame = frameOf(source, shown.section("..", -1), frameCount),
                     .keys = keysOf(source, frameCount)};
    if (layer.lastFrame < layer.firstFrame)
        source.fail("the layer's frames run backwards");
    for (LayerKey& key : layer.keys) {
        // A key's x and y are offsets from where the layer was drawn, and the pivot turns them
        // into a position: with pivot 20, x=5 and scale 2 the result is 50.
        key.pose.x = (key.pose.x + pivot.x()) * style.scale;
        key.pose.y = (key.pose.y + pivot.y()) * style.scale;
    }
    return layer;
}

int MovieBuilder::addImage(const QByteArray& png) {
    // Equal files share one entry. When nothing matches, the index equals the size of the list,
    // which is just where the new image goes.
    const auto index = std::ranges::find(data_.images, png) - data_.images.begin();
    if (index == std::ssize(data_.images))
        data_.images.push_back(png);
    return static_cast<int>(index);
}

QString MovieBuilder::claimName(const Element& element) {
    QString name = element.word("name");
    // emplace() leaves an existing entry alone, so the message can name the place that took the
    // name first. A clip cannot reuse a picture's name either.
    if (const auto [first, isNew] = placesByName_.emplace(name, element.place); !isNew)
        element.fail(QString("\"%1\" is already drawn at %2").arg(name, first->second));
    return name;
}

} // namespace velquo::art
