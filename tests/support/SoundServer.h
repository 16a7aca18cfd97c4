#pragma once

#include "support/MediaTools.h"

namespace velquo::test {

/// A private PulseAudio whose loudspeaker is a null sink and whose microphone hears that loudspeaker. Qt looks for a
/// sound server only once, so a program makes this before it plays anything, and keeps it.
class SoundServer {
public:
    SoundServer();

    /// Starts recording the loudspeaker in `VOICE_FORMAT` to the process's standard output.
    std::unique_ptr<ChildProcess> record() const;

private:
    QTemporaryDir folder_;
    ChildProcess server_;
};

} // namespace velquo::test
