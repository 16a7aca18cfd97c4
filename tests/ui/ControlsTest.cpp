/*
 * Exercises the basic controls on a bare stage: buttons, radio groups, labels, images, nine-slice
 * pictures and boxes. Tests place a control, drive it by touches or setters, and judge it by
 * pixels, geometry and the callbacks it makes. For nine-slice scaling, patchwork() supplies a
 * source and wholeNineSlice() a reference picture that the real control has to match exactly. The
 * last tests watch lifetime through weak pointers and a counter, since a control may be removed,
 * put back or freed along with its parent.
 */
#include "kxlibrary/mui/KxScale9Bitmap.h"
#include "support/SkinnedTest.h"
#include "ui/VelquoSprite.h"
#include "ui/VqBitmapRect.h"
#include "ui/VqBoxes.h"
#include "ui/VqButton.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"

namespace velquo::test {
namespace {

using Controls = SkinnedTest;
using testing::ElementsAre;

// The colour in the middle of "d_3_1", the normal look of the buttons here; DEEP_SKY is that of
// "d_3_2", shown while pressed or selected.
constexpr Rgb SKY = 0x2ABBE4;
constexpr Rgb DEEP_SKY = 0x1A9BC4;

TEST_F(Controls, AButtonShowsThePressAndCallsBackUnlessDisabled) {
    QString calls;
    const auto button = VqButton::create("d_3_1", "d_3_2", {}, stage.get(), 100, 100);
    button->setEvent(
        {.click = [&] { calls += "click "; }, .down = [&] { calls += "down "; }, .up = [&] { calls += "up "; }});
    const QPointF middle = centreOf(*button);

    press(middle);
    EXPECT_EQ(pixel(middle), DEEP_SKY);
    release(middle);
    EXPECT_EQ(pixel(middle), SKY);
    // The order matters: up comes before click. exchange() also empties the record, so the next
    // step starts from nothing.
    EXPECT_EQ(std::exchange(calls, {}), "down up click ");

    // The release falls outside the button, which starts at 100, 100. The normal look returns, but
    // neither up nor click is called.
    drag(middle, {5, 5});
    EXPECT_EQ(pixel(middle), SKY);
    EXPECT_EQ(std::exchange(calls, {}), "down ");

    // Disabling silences the callbacks given to setEvent() and the pressed look, while a listener
    // added directly still hears the click.
    button->setEnabled(false);
    button->addEventListener(PointerEvent::CLICK, [&] { calls += "listener"; });
    press(middle);
    EXPECT_EQ(pixel(middle), SKY);
    release(middle);
    EXPECT_EQ(calls, "listener");
}

TEST_F(Controls, AButtonMayEmptyTheStageFromItsOwnCallback) {
    // The callback removes the button while its click is still being handled. Afterwards nothing
    // may hold on to it, which the weak pointer shows.
    const std::weak_ptr button =
        VqButton::create("d_3_1", "d_3_2", {}, stage.get(), 0, 0, [&] { stage->removeChildren(); });
    tap(QPointF{10, 10});
    EXPECT_TRUE(button.expired());
}

TEST_F(Controls, ARadioGroupSelectsTheTappedButtonIfItIsEnabled) {
    const auto group = make<KxRadioGroup>();
    std::vector<std::shared_ptr<VqRadioButton>> buttons;
    for (const int y : {0, 100, 200})
        group->addItem(buttons.emplace_back(VqRadioButton::create("d_3_1", "d_3_2", {}, stage.get(), 0, y)));
    buttons[2]->setEnabled(false);
    EXPECT_EQ(group->getSelectItem(), nullptr);

    // Taps 0, 1 and the disabled 2 in turn. The last tap changes nothing, so 1 stays selected, and
    // 0 has lost its selected look to it.
    for (const auto& button : buttons)
        tap(button);
    EXPECT_EQ(group->getSelectItemIndex(), 1);
    EXPECT_EQ(pixel(centreOf(*buttons[0])), SKY);
    EXPECT_EQ(pixel(centreOf(*buttons[1])), DEEP_SKY);

    // Selecting is the group's work: a button taken out of it no longer becomes selected by a tap.
    group->removeAllItem();
    tap(buttons[0]);
    EXPECT_FALSE(buttons[0]->selected());
}

TEST_F(Controls, LabelsFitTheirTextAndRecolourIt) {
    const auto label = VqLabel::create("Hello", 0, 0, stage.get());
    label->suitText();
    // The text size is cut to whole pixels before the margin is added, 7 across and 6 down.
    EXPECT_EQ(label->uiWidth(), static_cast<int>(label->textField()->textWidth()) + 7);
    EXPECT_EQ(label->height(), static_cast<int>(label->textField()->textHeight()) + 6);
    label->setColor(0x123456);
    // Looks at the last letter of "Hello", so the new colour must have reached text that was
    // already there, with its size 36 unchanged.
    EXPECT_EQ(label->textField()->getTextFormat(4).color, 0x123456U);
    EXPECT_EQ(label->textField()->getTextFormat(4).size, 36);

    const auto button = VqButton::create("d_3_1", "d_3_2");
    button->setCaption("OK", 16, 0xFFFFFF);
    const TextField& field = *button->label()->textField();
    const QRectF text = field.boundsIn(*button);
    EXPECT_EQ(text.center().x(), button->uiWidth() / 2.0);
    // The field's top lies one gutter above the text, so the middle of the text is top + gutter +
    // half its height. One pixel of difference is allowed.
    EXPECT_NEAR(text.top() + TextField::GUTTER + field.textHeight() / 2, button->uiHeight() / 2.0, 1);
}

TEST_F(Controls, AnImageTakesANewPictureAtItsNaturalSizeAndSurvivesRemoval) {
    const auto image = VqImage::create("d_3_1", stage.get());
    const QSize natural = image->uiSize();
    // An explicit size must not survive the next setSource(). Comparing with the size of the first
    // picture works because both skins are equally large.
    image->setSize(200, 0);
    image->setSource("d_3_2");
    EXPECT_EQ(image->bounds().size(), natural);

    // Leaving the stage must not use up the image: put back, it has to draw the same picture.
    stage->removeChild(image);
    stage->addChild(image);
    EXPECT_EQ(pixel(centreOf(*image)), DEEP_SKY);

    EXPECT_THROW(image->setSource(""), std::invalid_argument);
    // The first request for a picture that is not loaded throws; repeating the same name right
    // after it does not.
    EXPECT_THROW(image->setSource("not/loaded.png"), std::invalid_argument);
    EXPECT_NO_THROW(image->setSource("not/loaded.png"));
}

TEST_F(Controls, ATransparentRectangleTakesTouchesOnlyWhenAsked) {
    // The taking rectangle is created first and so lies beneath the other. nodeAt() has to pass
    // through the ignoring one to find it.
    const auto taking = VqBitmapRect::create(40, 20, stage.get(), VqBitmapRect::Touches::TAKEN, 0, 0);
    VqBitmapRect::create(40, 20, stage.get(), VqBitmapRect::Touches::IGNORED, 0, 0);
    EXPECT_EQ(pixel({5, 5}), 0xFFFFFFU);
    EXPECT_EQ(stage->nodeAt({5, 5}), taking);
}

TEST_F(Controls, NineSliceCornersStayUnscaled) {
    const auto image = VqScale9Image::create("d_5_1", {10, 10, 0, 0}, stage.get());
    // Cuts out the four 10 by 10 corners at the current size, so the same call finds them again
    // after a resize.
    const auto corners = [&] {
        const int right = image->uiWidth() - 10;
        const int bottom = image->uiHeight() - 10;
        std::vector<QImage> result;
        for (const QPoint corner : {QPoint{0, 0}, {right, 0}, {0, bottom}, {right, bottom}})
            result.push_back(picture().copy({corner, QSize{10, 10}}));
        return result;
    };
    const auto natural = corners();
    const Rgb fill = pixel({20, 20});

    image->setSize(401, 233);
    EXPECT_EQ(corners(), natural);
    // At width 401 the right corners begin at 391, so x = 390 is still the stretched middle, while
    // x = 402 is already outside.
    EXPECT_EQ(pixel({390, 200}), fill);
    EXPECT_EQ(pixel({402, 200}), 0xFFFFFFU);
}

TEST_F(Controls, ANineSliceChecksItsGridAndKeepsWholeSizes) {
    const auto source = std::make_shared<BitmapData>(30, 20);
    // The left margin and the grid need 20 + 20 = 40 columns, but the source has 30.
    EXPECT_THAT([&] { make<KxScale9Bitmap>(source, QRectF(20, 0, 20, 5)); },
                testing::ThrowsMessage<std::invalid_argument>(
                    "Grid width exceeds bitmapdata width (30 < left[20] + width[20])"));
    // A grid width of 0 means what remains between two equal margins: 30 - 2 * 20 = -10, which is
    // refused.
    EXPECT_THAT([&] { make<KxScale9Bitmap>(source, QRectF(20, 0, 0, 5)); },
                testing::ThrowsMessage<std::invalid_argument>("Grid width must be greater than zero (width: -10)"));

    const auto bitmap = make<KxScale9Bitmap>(source, QRectF(10, 5, 0, 0));
    // Widths are rounded to whole pixels, 10.5 up to 11 and 10.4 down to 10. Negative widths and
    // those that are not numbers become 1.
    for (const auto& [asked, given] : {std::pair{10.5, 11}, {10.4, 10}, {-3, 1}, {std::nan(""), 1}}) {
        bitmap->setWidth(asked);
        EXPECT_EQ(bitmap->bounds().width(), given);
    }
    // An inner width of 40 plus the two margins of 10 makes 60, twice the 30 of the source.
    bitmap->setInnerWidth(40);
    EXPECT_EQ(bitmap->scaleX(), 2);
}

/// A picture whose every pixel differs, partly transparent.
std::shared_ptr<BitmapData> patchwork(int width, int height) {
    QImage image{width, height, QImage::Format_ARGB32};
    for (int y = 0; y < height; ++y) {
        // For 30 by 20 pixels the colours reach at most 232, 228 and 240, so none wraps past 255.
        // Alpha runs from 120 upwards, which makes a pixel that is blended twice show up.
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 8, y * 12, (x + y) * 5, 120 + (x * y) % 136));
    }
    return std::make_shared<BitmapData>(image);
}

/// The nine cells drawn into one picture of the whole size, filling a sprite.
std::shared_ptr<Sprite> wholeNineSlice(const BitmapData& source, const QRectF& grid, QSize size) {
    // Splits one axis into head, centre and tail, each as start, length, scale and offset, where a
    // source point s lands on s * scale + offset. With a grid from 10 to 20 in a source of 30 and
    // a length of 101, the centre becomes 81 long, scale 8.1, offset 10 - 81 = -71. Source 10 then
    // lands on 10 and source 20 on 91, where the tail begins, shifted by 81 - 10 = 71.
    const auto bands = [](double head, double centre, double tail, double length) {
        const double stretched = length - head - tail, scale = stretched / centre;
        return std::array<std::array<double, 4>, 3>{{{0, head, 1, 0},
                                                     {head, stretched, scale, head - head * scale},
                                                     {head + stretched, tail, 1, stretched - centre}}};
    };
    BitmapData whole(size.width(), size.height());
    for (const auto& [top, height, scaleY, dy] :
         bands(grid.y(), grid.height(), source.height() - grid.bottom(), size.height())) {
        // Crossing the bands gives nine draws of the full source. The clip rectangle limits each
        // to its own cell of the result, so neighbours do not overlap.
        for (const auto& [left, width, scaleX, dx] :
             bands(grid.x(), grid.width(), source.width() - grid.right(), size.width()))
            whole.draw(source, QTransform(scaleX, 0, 0, scaleY, dx, dy), QRectF(left, top, width, height));
    }
    auto sprite = make<Sprite>();
    // The finished picture is drawn as one fill, so position, scale and alpha apply to it as a
    // whole and no seams can arise.
    sprite->graphics().beginBitmapFill(whole);
    sprite->graphics().drawRect(0, 0, size.width(), size.height());
    return sprite;
}

TEST_F(Controls, ANineSliceShowsWhatOnePictureOfItsWholeSizeWould) {
    const auto source = patchwork(30, 20);
    struct Case {
        QPointF position;
        double scale;
        double alpha;
        int height;
    };
    // Two grids stretch the columns of one picture to one width in two ways.
    for (const QRectF grid : {QRectF{10, 5, 10, 10}, QRectF{4, 5, 22, 10}}) {
        // Whole, then taller than the stage: its middle, its top and its bottom.
        for (const auto& [position, scale, alpha, height] :
             {Case{{3, 5}, 1, 1, 457}, Case{{3.5, 5.25}, 1, 1, 457}, Case{{3, 5}, 1.5, 1, 457},
              Case{{7, 2}, 1, 0.6, 457}, Case{{0.5, 1}, 0.75, 0.6, 457}, Case{{3, -700}, 1, 1, 2000},
              Case{{3, -700.25}, 1, 1, 2000}, Case{{3.5, 5.25}, 1, 1, 2000}, Case{{3, -1500}, 1, 1, 2000},
              Case{{3, -1500.5}, 1, 1, 2000}, Case{{3, -700.5}, 1, 1, 2000}, Case{{3, -1232.25}, 1, 1, 2000},
              Case{{3, -900.5}, 1.5, 0.6, 2000}, Case{{3, -900.25}, 1.5, 1, 2000}, Case{{3, -900.75}, 0.75, 1, 2000}}) {
            std::vector<QImage> pictures;
            // The reference is drawn first, as pictures[0], then the real control as pictures[1],
            // both with the same position, scale and alpha.
            for (const bool inNineCells : {false, true}) {
                const auto parent = stage->addChild(make<Sprite>());
                parent->setPosition(position);
                parent->setScaleX(scale);
                parent->setScaleY(scale);
                parent->setAlpha(alpha);
                if (inNineCells) {
                    const auto nineSlice = parent->addChild(make<KxScale9Bitmap>(source, grid));
                    nineSlice->setWidth(101);
                    nineSlice->setHeight(height);
                } else {
                    parent->addChild(wholeNineSlice(*source, grid, {101, height}));
                }
                // Painting only a part of the stage again must not blend anything twice.
                const auto box = stage->addChild(makeBox({40, 200, 30, 30}));
                // This picture is thrown away. It only gets the box painted, so that removing the
                // box leaves a small part of the stage to paint again before the picture that
                // counts.
                picture();
                stage->removeChild(box);
                pictures.push_back(picture());
                // The next picture needs an empty stage, or the two would be blended over each
                // other.
                stage->removeChild(parent);
            }
            EXPECT_EQ(maxDifference(pictures[0], pictures[1]), 0)
                << grid.left() << " " << position.x() << "," << position.y() << " " << scale << " " << height;
        }
    }
}

std::shared_ptr<VqSprite> block(int width, int height) {
    auto sprite = make<VqSprite>();
    sprite->setBackground(true);
    sprite->setSize(width, height);
    return sprite;
}

// Takes the getter as an argument, so one helper reads x for rows and y for columns.
std::vector<double> places(const Node& box, double (Node::*coordinate)() const) {
    std::vector<double> result;
    for (const auto& child : box.children())
        result.push_back(std::invoke(coordinate, *child));
    return result;
}

TEST_F(Controls, BoxesLineUpFromEitherEnd) {
    const auto row = stage->addChild(make<VqHBox>());
    const auto first = block(10, 1), second = block(20, 1), third = block(30, 1);
    row->setUiWidth(100);
    row->setSpace(5);
    row->addElements({first, second, third});
    EXPECT_THAT(places(*row, &Node::x), ElementsAre(0, 15, 40));
    row->setAlign(BoxAlign::RIGHT);
    // The blocks and two gaps take 10 + 5 + 20 + 5 + 30 = 70 of the 100, so the row starts at 30
    // and keeps its order.
    EXPECT_THAT(places(*row, &Node::x), ElementsAre(30, 45, 70));
    // Inserting an element that is already in the row moves it. The order becomes second, first,
    // third and then third, second, first, without destroying anything.
    row->insertAbove(first, second);
    row->insertBelow(third, second);
    EXPECT_THAT(row->children(), ElementsAre(third, second, first));
    EXPECT_FALSE(first->destroyed());

    const auto column = make<VqVBox>();
    column->setUiHeight(100);
    column->setHeadSpace(8);
    column->addElements({block(1, 10), block(1, 10)});
    // Set after the elements were added, the space must still move them: 8 + 10 + 4 = 22.
    column->setSpace(4);
    EXPECT_THAT(places(*column, &Node::y), ElementsAre(8, 22));
    column->setAlign(BoxAlign::DOWN);
    // Aligned down, the last block ends at 100 and the head space plays no part.
    EXPECT_THAT(places(*column, &Node::y), ElementsAre(76, 90));
}

TEST_F(Controls, WhatOutlivesItsRemovalIsStillFreedWithItsOwner) {
    std::vector<std::weak_ptr<Node>> parts;
    {
        const auto box = stage->addChild(make<VqHBox>());
        const auto button = VqButton::create("d_3_1", "d_3_2", {}, box.get());
        // Set before the removal, so that the button comes through removeAllChild() intact and can
        // be added again.
        box->setDontDestroy(true);
        box->removeAllChild();
        box->addElement(button);
        EXPECT_FALSE(button->destroyed());
        VqImage::create("d_2_1", box.get());
        // Only weak pointers leave this block. The local owners end with it, so the stage is then
        // what keeps the parts alive.
        std::ranges::copy(findAll<Node>(), std::back_inserter(parts));
    }
    stage->removeChildren();
    EXPECT_TRUE(std::ranges::all_of(parts, &std::weak_ptr<Node>::expired));
}

TEST_F(Controls, TheLightBaseEmptiesItselfOnce) {
    struct View : VelquoSprite {
        void init() override { addChild(make<Sprite>()); }
        void destroy() override { ++destructions; }
        int destructions = 0;
    };
    const auto view = make<View>();
    // The view is added and removed twice. The test's own pointer keeps it alive, yet destroy()
    // may run only once.
    for (int round = 0; round < 2; ++round)
        stage->removeChild(stage->addChild(view));
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_EQ(view->destructions, 1);
}

} // namespace
} // namespace velquo::test
