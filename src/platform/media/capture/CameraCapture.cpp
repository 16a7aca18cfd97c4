#include "platform/media/capture/CameraCapture.h"

#include "platform/media/PictureFeed.h"
#include "platform/media/capture/CameraDevice.h"
#include "platform/media/capture/LoopedFile.h"

namespace velquo {
namespace {

/// A video file as a camera would see it: running at its own pace, whenever it is looked at.
class FilePictures {
public:
    FilePictures(const QString& path, const std::stop_token& stop) : file_(path, AVMEDIA_TYPE_VIDEO, stop) {}

    QImage current() {
        constexpr Seconds MAX_CATCH_UP = 500ms;
        const MediaTime now = MediaClock::now();
        nextDue_ = std::max(nextDue_, now - MAX_CATCH_UP);
        // Half a period ahead, so that looks at the file's own rate do not fall on the edge between two frames.
        for (; nextDue_ <= now + file_.framePeriod() / 2; nextDue_ += file_.framePeriod())
            frame_ = file_.nextFrame();
        return scaler_.toImage(*frame_, {frame_->width, frame_->height});
    }

private:
    LoopedFile file_;
    Scaler scaler_;
    ffmpeg::Frame frame_;
    MediaTime nextDue_ = MediaClock::now();
};

/// The middle of the image in the size's shape, scaled to the size.
QImage cropped(const QImage& image, QSize size) {
    QRect middle({}, size.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    middle.moveCenter(image.rect().center());
    return image.copy(middle.intersected(image.rect()))
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

void takePictures(const PictureSupply& supply, CameraCapture::Channel& channel, PictureFeed& preview,
                  const std::stop_token& stop) {
    for (MediaTime due = MediaClock::now(); sleepUntil(due, stop);) {
        const CameraSettings settings = channel.settings.get();
        if (const QImage seen = supply(); !seen.isNull()) {
            const QImage image = cropped(seen, settings.size);
            channel.captured.send({image, due, settings});
            preview.push({image, settings.size});
        }
        // Pictures that were missed are left out, and the later ones stay on the beat.
        do
            due += Seconds(1 / settings.fps);
        while (due < MediaClock::now());
    }
}

} // namespace

CameraCapture::CameraCapture(const Camera::Description& description, const CameraSettings& settings,
                             Camera::Favour favour, std::shared_ptr<PictureFeed> preview) {
    const auto fail = [channel = channel_](const QString& why) { channel->fail("Camera: " + why); };
    PictureSupply device;
    if (description.file.isEmpty()) {
        device_ = std::make_unique<CameraDevice>(description.deviceId, fail);
        device = device_->supply();
    }
    apply(settings, favour);

    worker_.emplace("camera", [=, channel = channel_, path = description.file](const std::stop_token& stop) {
        try {
            std::optional<FilePictures> file;
            if (!device)
                file.emplace(path, stop);
            takePictures([&] { return file ? file->current() : device(); }, *channel, *preview, stop);
        } catch (const MediaError& error) {
            fail(error.what());
        }
    });
}

CameraCapture::~CameraCapture() {
    onEnded();
}

void CameraCapture::apply(const CameraSettings& settings, Camera::Favour favour) {
    channel_->settings.set(settings);
    if (device_)
        device_->run(settings, favour);
}

} // namespace velquo
