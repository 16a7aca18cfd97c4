#include "view/mview/parts/LevelMeters.h"

#include "app/device/VqDeviceAssets.h"
#include "kxlibrary/managers/DomainClass.h"
#include "kxlibrary/mui/KxUIDrawUtils.h"
#include "platform/base/BoundedCache.h"
#include "platform/base/Caches.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/MovieClip.h"

#include <QRandomGenerator>

namespace velquo {
namespace {

constexpr int HEAD_BARS = 17;
constexpr int CENTRE_BAR = HEAD_BARS / 2;
constexpr int HEAD_REST_FRAME = 30;
constexpr int NAME_REST_FRAME = 20;

/// A picture of a tile's bars at rest, for each size class.
struct RestingPicture {
    std::shared_ptr<BitmapData> picture;
    QPointF place;
};

struct RestingBars : BoundedCache<int, RestingPicture> {
    RestingBars() : BoundedCache{1024 * 1024} {}
};

/// Both ends included.
int randomFrom(int low, int high) {
    return QRandomGenerator::global()->bounded(low, high + 1);
}

/// The frame at which a bar is as high as a level from 0 to 100.
int frameOf(double level, int restFrame) {
    return toInt32(restFrame + 1 - level * restFrame / 100);
}

} // namespace

void LevelMeter::initialize() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

MovieClip& LevelMeter::addBar(const QString& clip) {
    MovieClip& bar = *bars_.emplace_back(addChild(DomainClass::getMovieClip(clip)));
    bar.gotoAndStop(bar.totalFrames());
    return bar;
}

void LevelMeter::stop() {
    for (const auto& bar : bars_)
        bar->stop();
    setVisible(false);
}

void LevelMeter::dispose() {
    bars_.clear();
    removeChildren();
}

void SoundPlaySp::createChildren() {
    if (form_ == Form::GROUP_TILE)
        showBarsAtRest();
    else
        addBars();
}

void SoundPlaySp::addBars() {
    const bool onTile = form_ == Form::GROUP_TILE;
    const int gap = scaled(onTile ? 4 : 2);
    for (int index = 0; index < HEAD_BARS; ++index) {
        MovieClip& bar = addBar(onTile ? "SoundGroupMc" : "SoundMc");
        bar.setX(gap + index * (bar.width() + gap));
    }
}

// A room has a tile for each of its users, most of whom never make a sound: until a voice comes, a tile shows a
// picture of its bars at rest, which all tiles share, instead of a clip for each bar. The first tile draws it.
void SoundPlaySp::showBarsAtRest() {
    auto& pictures = Caches::current().get<RestingBars>();
    if (const auto* resting = pictures.find(VqDeviceAssets::res_select)) {
        restingBars_ = addChild(make<Bitmap>(resting->picture));
        restingBars_->setPosition(resting->place);
        return;
    }
    addBars();
    const QRect area = localBounds().toAlignedRect();
    auto picture = std::make_shared<BitmapData>(std::max(area.width(), 1), std::max(area.height(), 1));
    picture->draw(*this, QTransform::fromTranslate(-area.x(), -area.y()));
    const qsizetype bytes = picture->image().sizeInBytes();
    pictures.insert(VqDeviceAssets::res_select, {std::move(picture), area.topLeft()}, bytes);
}

void SoundPlaySp::playMc(double level) {
    level = std::min(level, 100.0);
    const int frame = frameOf(level, HEAD_REST_FRAME);
    if (!(level > 0) || frame >= HEAD_REST_FRAME)
        return;
    // A meter that has been disposed of stays empty.
    if (const auto resting = std::exchange(restingBars_, nullptr); resting && resting->parent() == this) {
        removeChild(resting);
        addBars();
    }
    if (bars_.empty())
        return;

    auto unpicked = bars_;
    const auto start = [&](int index, int from) {
        unpicked[index]->gotoAndPlay(from);
        unpicked.erase(unpicked.begin() + index);
    };
    const int spread = toInt32(level * CENTRE_BAR / 100);
    start(randomFrom(CENTRE_BAR - spread, CENTRE_BAR + spread), frame);
    for (int more = toInt32(level * (HEAD_BARS - 1) / 100) - 1; more > 0; --more)
        start(randomFrom(0, static_cast<int>(unpicked.size()) - 1), randomFrom(frame, HEAD_REST_FRAME));
}

void SoundPlayOnNameSp::init() {
    if (std::exchange(initialized_, true))
        return;
    const auto window = addChild(make<Shape>());
    KxUIDrawUtils::drawRect(*window, uiWidth(), uiHeight());
    setMask(window);

    const int gap = scaled(4);
    for (int x = gap; x + gap < uiWidth(); x += gap) {
        MovieClip& bar = addBar("SoundNameMc");
        bar.setPosition(x, bySizeClass(25, 46));
        bar.setScaleX(scaled(1.0));
        bar.setScaleY(scaled(0.5));
    }
}

void SoundPlayOnNameSp::playMc(double level) {
    level = std::min(level, 100.0);
    const int frame = frameOf(level, NAME_REST_FRAME);
    if (!(level > 0) || frame >= NAME_REST_FRAME || bars_.empty())
        return;

    const int count = static_cast<int>(bars_.size());
    bars_[randomFrom(0, count - 1)]->gotoAndPlay(frame);
    for (int more = toInt32(count * level / 200); more > 0; --more)
        bars_[randomFrom(0, count - 1)]->gotoAndPlay(randomFrom(frame, NAME_REST_FRAME));
}

} // namespace velquo
