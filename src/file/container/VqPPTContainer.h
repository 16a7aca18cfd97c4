#pragma once

#include "file/container/PagedContainer.h"

namespace velquo {

class VqPPTClip;

/// Shows a presentation as the pictures that its server keeps for each page and animation step. It keeps all that it
/// has shown, and becomes ready with its first picture.
class VqPPTContainer : public PagedContainer {
public:
    VqPPTContainer(int fileId, QString url, int totalPages);

    int totalPageNum() const override { return totalPages_; }
    /// `frame` is the step, from 0.
    void sync(int page, int frame = 0, Playback playback = Playback::PLAY) override;
    std::shared_ptr<Bitmap> thumbnail() override { return nullptr; }
    /// Also follows the removal from the stage. A later sync starts afresh.
    void dispose() override;

private:
    QString url_;
    int totalPages_;
    std::shared_ptr<VqPPTClip> clip_;
};

} // namespace velquo
