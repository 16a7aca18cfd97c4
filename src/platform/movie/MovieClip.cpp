/*
 * Builds a sprite with one child for each layer of a timeline and moves a playhead over it. Frame
 * events reach advance(), which moves through moveTo() just as the jumps do; showFrame() then
 * hides, shows and poses the children. The playhead counts within its scene, whereas layers and
 * stop marks count through all scenes, and showFrame() converts between the two. Whenever playing_
 * or staged_ is set, followFramesWhileNeeded() must run, or the clip misses its frames or listens
 * in vain.
 */
#include "platform/movie/MovieClip.h"

#include "platform/display/Bitmap.h"
#include "platform/movie/Movie.h"
#include "platform/time/Frames.h"

#include <QPainter>

#include <algorithm>

namespace velquo {
namespace {

/// Shows a layer's image, which is unpacked only when it is first painted.
class LayerNode : public Node {
public:
    LayerNode(std::shared_ptr<const Movie> movie, const MovieLayer& layer) : movie_(std::move(movie)), layer_(layer) {
        setName(layer.name);
    }

protected:
    QRectF contentBounds() const override { return layer_.box; }
    bool isInteractive() const override { return !layer_.name.isEmpty(); }

    void paintContent(QPainter& painter) const override {
        const QImage& image = movie_->image(layer_.image);
        const QTransform before = painter.transform();
        // The box is relative to the pivot, so the origin moves to its corner first. An image 200
        // wide over a box 100 wide is then scaled by 0.5.
        painter.translate(layer_.box.topLeft());
        painter.scale(layer_.box.width() / image.width(), layer_.box.height() / image.height());
        paintImage(painter, image, Smoothing::ON);
        painter.setTransform(before);
    }

private:
    std::shared_ptr<const Movie> movie_;
    // Belongs to the movie's data, which movie_ keeps alive.
    const MovieLayer& layer_;
};

void applyPose(Node& node, const LayerPose& pose) {
    node.setPosition(pose.x, pose.y);
    node.setScaleX(pose.scaleX);
    node.setScaleY(pose.scaleY);
    node.setRotation(pose.rotation);
    node.setAlpha(pose.alpha);
}

} // namespace

MovieClip::MovieClip(std::shared_ptr<const Movie> movie, const MovieTimeline& timeline)
    : movie_(std::move(movie)), timeline_(timeline) {}

void MovieClip::constructed() {
    // showFrame() relies on child and layer having the same index.
    for (const MovieLayer& layer : timeline_.layers)
        layerNodes_.push_back(addChild(make<LayerNode>(movie_, layer)));
    const auto setStaged = [this](Event& event) {
        staged_ = event.type() == NodeEvent::ADDED_TO_STAGE;
        followFramesWhileNeeded();
    };
    addEventListener(NodeEvent::ADDED_TO_STAGE, this, setStaged);
    addEventListener(NodeEvent::REMOVED_FROM_STAGE, this, setStaged);
    // A stop mark on the first frame halts the clip here already.
    showFrame();
}

void MovieClip::play() {
    playing_ = true;
    followFramesWhileNeeded();
}

void MovieClip::stop() {
    playing_ = false;
    followFramesWhileNeeded();
}

void MovieClip::gotoAndPlay(int frame, std::optional<int> sceneIndex) {
    // Playing comes first so that a stop mark at the target can still halt the clip; the other way
    // round, play() would undo the halt.
    play();
    moveTo(frame, sceneIndex.value_or(sceneIndex_));
}

void MovieClip::gotoAndStop(int frame, std::optional<int> sceneIndex) {
    stop();
    moveTo(frame, sceneIndex.value_or(sceneIndex_));
}

void MovieClip::advance() {
    if (!playing_)
        return;
    // With scenes of 10 and 5 frames, frame 10 of the first leads to frame 1 of the second, and
    // frame 5 of the second back to the start.
    if (frame_ < currentScene().frameCount)
        moveTo(frame_ + 1, sceneIndex_);
    else
        moveTo(1, (sceneIndex_ + 1) % static_cast<int>(scenes().size()));
    onFrame();
}

void MovieClip::moveTo(int frame, int sceneIndex) {
    // The scene is settled first because the frame's range depends on it.
    sceneIndex = std::clamp(sceneIndex, 0, static_cast<int>(scenes().size()) - 1);
    frame = std::clamp(frame, 1, scenes()[sceneIndex].frameCount);
    if (frame == frame_ && sceneIndex == sceneIndex_)
        return;
    sceneIndex_ = sceneIndex;
    frame_ = frame;
    showFrame();

    // A listener may drop the last other reference to this clip while the loop still runs.
    const auto keptAlive = shared_from_this();
    for (const FrameLabel& label : std::ranges::equal_range(currentScene().labels, frame, {}, &FrameLabel::frame))
        onLabel(label);
}

void MovieClip::showFrame() {
    // With scenes of 10 and 5 frames, frame 3 of the second is frame 13 here.
    int frame = frame_;
    for (int before = 0; before < sceneIndex_; ++before)
        frame += scenes()[before].frameCount;

    for (std::size_t i = 0; i < layerNodes_.size(); ++i) {
        const MovieLayer& layer = timeline_.layers[i];
        layerNodes_[i]->setVisible(layer.isShownAt(frame));
        if (layer.isShownAt(frame))
            applyPose(*layerNodes_[i], layer.poseAt(frame));
    }
    if (std::ranges::count(timeline_.stopFrames, frame) > 0)
        stop();
}

void MovieClip::followFramesWhileNeeded() {
    // A single frame leaves nothing to advance, but onFrame still wants its calls.
    if (playing_ && staged_ && (totalFrames() > 1 || onFrame))
        addFrameListener({this, &MovieClip::advance});
    else
        removeFrameListener({this, &MovieClip::advance});
}

} // namespace velquo
