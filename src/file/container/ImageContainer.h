#pragma once

#include "file/container/ContainerInterfaces.h"
#include "platform/display/Container.h"

namespace velquo {

/// Shows a single picture from the moment that it first comes onto the stage.
class ImageContainer : public Container, public IImageContainer {
public:
    ImageContainer(std::shared_ptr<Bitmap> picture, int fileId);

    int id() const override { return id_; }
    double contentWidth() const override;
    double contentHeight() const override;
    std::shared_ptr<Bitmap> thumbnail() override { return picture_; }
    void dispose() override { removeChildren(); }

private:
    void onAddedToStage();

    std::shared_ptr<Bitmap> picture_;
    int id_;
};

} // namespace velquo
