#pragma once

#include "platform/display/Sprite.h"
#include "platform/movie/MovieData.h"

namespace velquo {

class Movie;

/// Plays one timeline of a movie; its layers are its children. It starts out playing, advances only while it is on the
/// stage, runs through its scenes, loops, and halts on arriving at a stop mark.
class MovieClip : public Sprite {
public:
    /// `timeline` is one of the movie's own.
    MovieClip(std::shared_ptr<const Movie> movie, const MovieTimeline& timeline);

    /// Follows each step that playing takes.
    Callback<> onFrame;
    /// Follows the playhead's arrival at a label, by playing or by a jump.
    Callback<const FrameLabel&> onLabel;

    void play();
    void stop();
    bool isPlaying() const { return playing_; }

    /// `frame` counts from 1 within the scene, by default the current one. Both are brought into range.
    void gotoAndPlay(int frame, std::optional<int> sceneIndex = {});
    void gotoAndStop(int frame, std::optional<int> sceneIndex = {});

    /// From 1, within the current scene.
    int currentFrame() const { return frame_; }
    /// Of all scenes together.
    int totalFrames() const { return timeline_.frameCount(); }

    const std::vector<MovieScene>& scenes() const { return timeline_.scenes; }
    int currentSceneIndex() const { return sceneIndex_; }
    const MovieScene& currentScene() const { return scenes()[sceneIndex_]; }

    const std::shared_ptr<const Movie>& movie() const { return movie_; }

    /// The timeline's extent, so that a clip measures the same in every frame.
    QRectF localBounds() const override { return clipWindow().value_or(timeline_.extent); }

protected:
    void constructed() override;

private:
    void advance();
    void moveTo(int frame, int sceneIndex);
    void showFrame();
    void followFramesWhileNeeded();

    std::shared_ptr<const Movie> movie_;
    const MovieTimeline& timeline_;
    std::vector<std::shared_ptr<Node>> layerNodes_;
    int sceneIndex_ = 0;
    int frame_ = 1;
    bool playing_ = true;
    bool staged_ = false;
};

} // namespace velquo
