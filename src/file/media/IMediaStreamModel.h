#pragma once

#include <QString>

#include <optional>

namespace velquo {

/// Plays the room's shared media file, and reports what happens in `MediaStreamEvent`s. Times are in seconds.
class IMediaStreamModel {
public:
    /// Positions closer together than this count as the same.
    static constexpr double POSITION_TOLERANCE = 0.2;

    virtual ~IMediaStreamModel() = default;

    /// Starts playing a playlist in place of the previous one.
    virtual void load(const QString& url, int fileId) = 0;
    /// Does nothing when the player is there already.
    virtual void seek(double offset) = 0;
    /// 0 to 1. On iOS the level is the system's, and this does nothing.
    virtual void setVolume(double value) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void close() = 0;

    [[nodiscard]] virtual double currentTime() const = 0;
    /// The file that the player holds, if any.
    [[nodiscard]] virtual std::optional<int> id() const = 0;
};

} // namespace velquo
