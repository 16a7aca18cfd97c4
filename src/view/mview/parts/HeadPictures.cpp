#include "view/mview/parts/HeadPictures.h"

#include "app/resources/VqResUtils.h"
#include "platform/base/BoundedCache.h"
#include "platform/base/Caches.h"

namespace velquo {
namespace {

struct FittingKey {
    const BitmapData* source;
    qint64 pixels; ///< Changes whenever the source's pixels do.
    QSize size;
    std::optional<BlurFilter> frost;

    bool operator==(const FittingKey&) const = default;
};

size_t qHash(const FittingKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.source, key.pixels, key.size.width(), key.size.height(), key.frost.has_value());
}

/// Held weakly, so that an entry lasts as long as a node shows its picture.
struct Fitting {
    /// A new source at the address of one that is gone is another picture.
    std::weak_ptr<BitmapData> source;
    std::weak_ptr<BitmapData> picture;
};

/// The fitted and the frosted pictures that are on show, so that a room of tiles with one default head resamples and
/// blurs it once rather than once a tile. An entry weighs only itself; the bound holds 64.
struct FittedPictures : BoundedCache<FittingKey, Fitting> {
    static constexpr qsizetype ENTRY_BYTES = sizeof(FittingKey) + sizeof(Fitting);

    FittedPictures() : BoundedCache{64 * ENTRY_BYTES} {}
};

std::shared_ptr<BitmapData> fittedPicture(const std::shared_ptr<BitmapData>& source, QSize size,
                                          const std::optional<BlurFilter>& frost = {}) {
    auto& pictures = Caches::current().get<FittedPictures>();
    const FittingKey key{source.get(), source->image().cacheKey(), size, frost};
    if (const Fitting* known = pictures.find(key); known && !known->source.expired()) {
        if (auto shown = known->picture.lock())
            return shown;
    }
    auto picture =
        std::make_shared<BitmapData>(source->image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (frost)
        picture->applyFilter(*frost);
    pictures.insert(key, {source, picture}, FittedPictures::ENTRY_BYTES);
    return picture;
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
