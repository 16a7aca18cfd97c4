#include "view/mview/parts/HeadPictures.h"

#include "app/resources/VqResUtils.h"

#include <deque>

namespace velquo {
namespace {

/// The fitted and the frosted pictures that are on show, so that a room of tiles with one default head resamples
/// and blurs it once rather than once a tile. An entry lasts as long as a node shows its picture.
class FittedPictures {
public:
    std::shared_ptr<BitmapData> fitted(const std::shared_ptr<BitmapData>& source, QSize size,
                                       const std::optional<BlurFilter>& frost) {
        const Key key{source.get(), source->image().cacheKey(), size, frost};
        for (const Entry& entry : entries_) {
            if (entry.key == key && !entry.source.expired()) {
                if (auto shown = entry.picture.lock())
                    return shown;
            }
        }
        auto picture =
            std::make_shared<BitmapData>(source->image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (frost)
            picture->applyFilter(*frost);
        remember({key, source, picture});
        return picture;
    }

private:
    struct Key {
        const BitmapData* source;
        qint64 pixels; ///< Changes whenever the source's pixels do.
        QSize size;
        std::optional<BlurFilter> frost;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        std::weak_ptr<BitmapData> source;
        std::weak_ptr<BitmapData> picture;
    };

    static constexpr std::size_t MOST = 64;

    void remember(Entry entry) {
        std::erase_if(entries_, [](const Entry& old) { return old.source.expired() || old.picture.expired(); });
        if (entries_.size() == MOST)
            entries_.pop_front();
        entries_.push_back(std::move(entry));
    }

    std::deque<Entry> entries_;
};

std::shared_ptr<BitmapData> fittedPicture(const std::shared_ptr<BitmapData>& source, QSize size,
                                          const std::optional<BlurFilter>& frost = {}) {
    static FittedPictures pictures;
    return pictures.fitted(source, size, frost);
}

} // namespace

void FittedPicture::setPicture(const std::shared_ptr<BitmapData>& picture) {
    waitingFrost_.reset();
    showPicture(picture);
}

void FittedPicture::setFrostedPicture(const std::shared_ptr<BitmapData>& picture, const BlurFilter& frost) {
    waitingFrost_ = {picture, frost};
    frostIfVisible();
}

void FittedPicture::setVisible(bool visible) {
    Bitmap::setVisible(visible);
    frostIfVisible();
}

void FittedPicture::showPicture(const std::shared_ptr<BitmapData>& picture, const std::optional<BlurFilter>& frost) {
    setBitmapData(picture ? fittedPicture(picture, size_, frost) : nullptr);
}

void FittedPicture::frostIfVisible() {
    if (!visible() || !waitingFrost_)
        return;
    const Frosting frosting = *std::exchange(waitingFrost_, std::nullopt);
    showPicture(frosting.picture, frosting.frost);
}

void RoundHead::constructed() {
    KxSprite::constructed();
    const QSize size(diameter_, diameter_);
    defaultHead_ = addChild(make<FittedPicture>(size));
    photo_ = addChild(make<FittedPicture>(size));
    setDefaultHead("u_1_6");

    const auto circle = addChild(make<Shape>());
    circle->graphics().beginFill(0);
    circle->graphics().drawEllipse(0, 0, diameter_, diameter_);
    setMask(circle);
}

void RoundHead::setDefaultHead(const QString& skin) {
    defaultHead_->setPicture(VqResUtils::getRes(skin));
}

const std::shared_ptr<BitmapData>& RoundHead::shownPicture() const {
    return photo_->bitmapData() ? photo_->bitmapData() : defaultHead_->bitmapData();
}

} // namespace velquo
