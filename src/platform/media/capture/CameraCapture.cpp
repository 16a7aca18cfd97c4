#include "platform/media/capture/CameraCapture.h"

#include "platform/media/PictureFeed.h"
#include "platform/media/capture/CameraDevice.h"
#include "platform/media/capture/LoopedFile.h"

#include <map>

namespace velquo {
namespace {

/// The middle of an area in the shape of the size.
QRect middleOf(QSize area, QSize shape) {
    QRect middle({}, shape.scaled(area, Qt::KeepAspectRatio).expandedTo({1, 1}));
    middle.moveCenter(QRect({}, area).center());
    return middle.intersected(QRect({}, area));
}

/// What a camera sees, in the shape and size of each picture that is made of it.
class Viewfinder {
public:
    virtual ~Viewfinder() = default;

    /// Looks anew; false while there is nothing to see.
    virtual bool look() = 0;
    /// The middle of what was seen in the size's shape, scaled to the size.
    virtual QImage middle(QSize size) = 0;
    /// What the own video shows at `shown`, in place of the picture that is sent.
    virtual QImage preview(QSize /*shown*/, const QImage& sent) { return sent; }
};

/// A camera of the system, whose pictures the painter crops and scales.
class DeviceViewfinder : public Viewfinder {
public:
    explicit DeviceViewfinder(PictureSupply supply) : supply_(std::move(supply)) {}

    bool look() override {
        seen_ = supply_();
        return !seen_.isNull();
    }

    QImage middle(QSize size) override {
        return seen_.copy(middleOf(seen_.size(), size))
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    }

private:
    PictureSupply supply_;
    QImage seen_;
};

/// A video file as a camera would see it: running at its own pace, whenever it is looked at. Its frames are cropped
/// and scaled in the conversion from the codec's pixels, and a preview that is shown smaller is made the same way.
class FileViewfinder : public Viewfinder {
public:
    FileViewfinder(const QString& path, const std::stop_token& stop) : file_(path, AVMEDIA_TYPE_VIDEO, stop) {}

    bool look() override {
        constexpr Seconds MAX_CATCH_UP = 500ms;
        const MediaTime now = MediaClock::now();
        nextDue_ = std::max(nextDue_, now - MAX_CATCH_UP);
        // Half a period ahead, so that looks at the file's own rate do not fall on the edge between two frames.
        for (; nextDue_ <= now + file_.framePeriod() / 2; nextDue_ += file_.framePeriod())
            frame_ = file_.nextFrame();
        return frame_ != nullptr;
    }

    QImage middle(QSize size) override {
        const QRect middle = middleOf({frame_->width, frame_->height}, size);
        const ffmpeg::Frame cropped(av_frame_clone(frame_.get()));
        if (!cropped)
            throw std::bad_alloc();
        cropped->crop_left = middle.left();
        cropped->crop_top = middle.top();
        cropped->crop_right = frame_->width - 1 - middle.right();
        cropped->crop_bottom = frame_->height - 1 - middle.bottom();
        ffmpeg::check(av_frame_apply_cropping(cropped.get(), AV_FRAME_CROP_UNALIGNED), "crop a picture");
        return scalerFor(size).toImage(*cropped, size);
    }

    QImage preview(QSize shown, const QImage& sent) override {
        const bool isSmaller = shown.width() < sent.width() && shown.height() < sent.height();
        return shown.isEmpty() || !isSmaller ? sent : middle(shown);
    }

private:
    /// One for each size, since a scaler is made for one conversion.
    Scaler& scalerFor(QSize size) {
        constexpr std::size_t MAX_SIZES = 4;
        if (scalers_.size() > MAX_SIZES)
            scalers_.clear();
        return scalers_[{size.width(), size.height()}];
    }

    LoopedFile file_;
    std::map<std::pair<int, int>, Scaler> scalers_;
    ffmpeg::Frame frame_;
    MediaTime nextDue_ = MediaClock::now();
};

void takePictures(Viewfinder& viewfinder, CameraCapture::Channel& channel, PictureFeed& preview,
                  const std::stop_token& stop) {
    for (MediaTime due = MediaClock::now(); sleepUntil(due, stop);) {
        const CameraSettings settings = channel.settings.get();
        if (viewfinder.look()) {
            const QImage image = viewfinder.middle(settings.size);
            channel.captured.send({image, due, settings});
            preview.push({viewfinder.preview(preview.wantedSize(), image), settings.size});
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
            std::unique_ptr<Viewfinder> viewfinder;
            if (device)
                viewfinder = std::make_unique<DeviceViewfinder>(device);
            else
                viewfinder = std::make_unique<FileViewfinder>(path, stop);
            takePictures(*viewfinder, *channel, *preview, stop);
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
