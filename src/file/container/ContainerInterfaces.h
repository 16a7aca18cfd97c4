#pragma once

#include <memory>
#include <vector>

namespace velquo {

class Bitmap;

/// What wraps a document's content for the document view. Its sizes are those of the unscaled content.
class IContentContainer {
public:
    virtual ~IContentContainer() = default;

    /// The file's id.
    [[nodiscard]] virtual int id() const = 0;
    [[nodiscard]] virtual double contentWidth() const = 0;
    [[nodiscard]] virtual double contentHeight() const = 0;
    /// A picture of what is shown; null when there is none yet.
    virtual std::shared_ptr<Bitmap> thumbnail() = 0;
    /// Releases everything that the container has made.
    virtual void dispose() = 0;
};

/// Shows one picture, and raises `ImageFileEvent`s on itself.
class IImageContainer : public IContentContainer {};

enum class Playback : bool { STOP, PLAY };

/// Shows a paged document, and raises `SwfFileEvent`s on itself. Pages count from 0.
class ISwfContainer : public IContentContainer {
public:
    [[nodiscard]] virtual bool isReady() const = 0;
    [[nodiscard]] virtual int totalPageNum() const = 0;
    /// The frame count of each page, where the container knows it.
    [[nodiscard]] virtual std::vector<int> totalFrames() const { return {}; }

    virtual void sync(int page, int frame = 0, Playback playback = Playback::PLAY) = 0;
};

} // namespace velquo
