/*
 * Checks how layout codes move the regions of the main screen, and how screen size, system text
 * and language select a size class, a system and fonts. A request goes as an event over the
 * context's bus to the mapped command, which updates the static layout values and sends a notice
 * to the views; the fixture collects these notices. Since that state is static, it outlives a
 * single case and has to be reset between cases.
 */
#include "app/device/HardWareDevice.h"
#include "configs/layout/VqMainUIUpdateCommand.h"
#include "platform/base/Xml.h"
#include "platform/wiring/Context.h"
#include "support/SkinnedTest.h"
#include "ui/style/FontConstants.h"
#include "ui/style/VelquoStyle.h"

namespace velquo::test {
namespace {

using enum LayoutCode;

QRect scaledRect(int x, int y, int width, int height) {
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

class Layout : public SizeClassTest {
protected:
    // Both members are declared further down but exist before this body runs, so the listener can
    // already write to notices.
    Layout() {
        context->commandMap().map<VqUILayoutToCmdEvent, VqMainUIUpdateCommand>(VqUILayoutToCmdEvent::LAYOUT_UPDATE);
        context->bus().addEventListener(VqUILayoutToViewEvent::LAYOUT_UPDATE,
                                        [this](VqUILayoutToViewEvent& event) { notices.push_back(event.layout); });
    }

    void request(LayoutCode code) {
        context->bus().dispatchEvent(VqUILayoutToCmdEvent{VqUILayoutToCmdEvent::LAYOUT_UPDATE, code});
    }

    std::shared_ptr<Context> context = make<Context>();
    std::vector<LayoutCode> notices;
};
INSTANTIATE_TEST_SUITE_P(Both, Layout, bothSizeClasses());

TEST_P(Layout, TheRegionsFillTheStage) {
    EXPECT_EQ(scaled(1024), GetParam().width());
    EXPECT_EQ(VqUITopViewLayout::rect(), scaledRect(0, 0, 1024, 64));
    EXPECT_EQ(VqUIMainCenterLayout::rect(), scaledRect(0, 64, 1024, 704));
    EXPECT_EQ(VqUILeftViewLayout::rect(), scaledRect(0, 0, 180, 704));
    // Left and centre share the stage's width, 180 + 844 = 1024, and their y counts from the main
    // region, which starts at 64. The chat column and the user list wait just outside, at 1024 and
    // at -210.
    EXPECT_EQ(VqUICenterViewLayout::rect(), scaledRect(180, 0, 844, 704));
    EXPECT_EQ(VqUIRightViewLayout::rect(), scaledRect(1024, 0, 255, 704));
    EXPECT_EQ(VqUIUlistLayout::rect(), scaledRect(-210, 0, 210, 704));
}

TEST_P(Layout, EachCodeMovesTheRegions) {
    // Chat and user list are toggles that close each other: an open chat stands at 1024 - 255 =
    // 769, an open user list pushes the main region right by 210. Full screen closes both, and
    // leaving it does not bring the chat back.
    const struct {
        std::vector<LayoutCode> codes;
        int mainX, chatX;
        bool fullScreen;
    } cases[] = {
        {{NORMAL}, 0, 1024, false},
        {{RIGHT_HIDE_SHOW}, 0, 769, false},
        {{RIGHT_HIDE_SHOW, RIGHT_HIDE_SHOW}, 0, 1024, false},
        {{RIGHT_HIDE_SHOW, ULIST_HIDE_SHOW}, 210, 1024, false},
        {{ULIST_HIDE_SHOW, ULIST_HIDE_SHOW}, 0, 1024, false},
        {{ULIST_HIDE_SHOW, RIGHT_HIDE_SHOW}, 0, 769, false},
        {{ULIST_HIDE_SHOW, FULL_SCREEN_SHOW}, 0, 1024, true},
        {{RIGHT_HIDE_SHOW, FULL_SCREEN_SHOW}, 0, 1024, true},
        {{RIGHT_HIDE_SHOW, FULL_SCREEN_SHOW, FULL_SCREEN_SHOW}, 0, 1024, false},
    };
    for (const auto& [codes, mainX, chatX, fullScreen] : cases) {
        SCOPED_TRACE(testing::PrintToString(codes));
        // Without this reset a toggle would start from where the previous case left it.
        VqUILayoutManager::reset();
        notices.clear();
        for (const LayoutCode code : codes)
            request(code);

        EXPECT_EQ(notices, codes);
        // The status keeps the last code sent, even when that code closed something again.
        EXPECT_EQ(VqUILayoutManager::status, codes.back());
        EXPECT_EQ(VqUILayoutManager::isFullScreen, fullScreen);
        EXPECT_EQ(VqUIMainCenterLayout::rect(), scaledRect(mainX, fullScreen ? 0 : 64, 1024, 704));
        EXPECT_EQ(VqUIRightViewLayout::x, scaled(chatX));
        EXPECT_EQ(VqUITopViewLayout::y, scaled(fullScreen ? -64 : 0));
        EXPECT_EQ(VqUILeftViewLayout::x, scaled(fullScreen ? -180 : 0));
        EXPECT_EQ(VqUICenterViewLayout::rect(),
                  fullScreen ? scaledRect(0, 0, 1024, 768) : scaledRect(180, 0, 844, 704));
        EXPECT_EQ(VqUILayoutManager::chatView.getToolBarY(), scaled(fullScreen ? 673 : 609));
    }
}

TEST_P(Layout, AnUnknownCodeChangesNothing) {
    EXPECT_THROW(request(LayoutCode{5}), std::invalid_argument);
    EXPECT_EQ(VqUILayoutManager::status, NORMAL);
    EXPECT_TRUE(notices.empty());
}

TEST_P(Layout, ChatMarkupHasItsSmallestSizeDoubledOnTheLargeScreen) {
    EXPECT_EQ(VqUILayoutManager::chatView.getChatItemSize("size='14' size='12' size='12'"),
              bySizeClass<QString>("size='14' size='12' size='12'", "size='14' size='24' size='24'"));
}

TEST(Device, OnlyALongerSideOf2048IsTheSecondSizeClass) {
    // A side of 2048 is not enough: 2560 by 2048 has it as the shorter one and stays in class 1.
    for (const auto& [screen, sizeClass] : {std::pair{QSize{1536, 2048}, 2}, {{2560, 2048}, 1}, {{1280, 800}, 1}}) {
        VqDeviceAssets::setAsset(screen);
        EXPECT_EQ(VqDeviceAssets::res_select, sizeClass);
    }
}

TEST(Device, TheFirstTwoWordsNameTheSystem) {
    using enum HardWareDevice::OperatingSystem;
    // "Windows 10" matches as a pair of words, so "Windows XP" does not; texts without a match,
    // the empty one included, count as Android.
    for (const auto& [text, system] : {std::pair{"Windows 10 x64", SYS_TEST},
                                       {"Mac OS 10.9", SYS_TEST},
                                       {"iPhone OS 9", SYS_IOS},
                                       {"Windows XP", SYS_ANDROID},
                                       {"", SYS_ANDROID}}) {
        HardWareDevice::getDeviceInfo(text);
        EXPECT_EQ(HardWareDevice::operating_system, system) << text;
    }
}

TEST(Style, FontNamesFollowTheLanguageEntry) {
    const auto fonts = XmlElement::parse(
        R"(<fonts><fmt lan="cn" n="宋体,微软雅黑"/><fmt lan="en" n="Arial,verdana"/><fmt lan="jp" n="MS Gothic"/><fmt lan="de" n="a,b"/></fonts>)");
    // The three fonts are joined with bars, so "en" reads as Arial, then "verdana,Arial", then
    // verdana. A single name, as for "jp", serves all three. "de" has an entry of its own, "a,b",
    // but gets the fonts of "en".
    for (const auto& [language, expected] : {std::pair{"en", "Arial|verdana,Arial|verdana"},
                                             {"de", "Arial|verdana,Arial|verdana"},
                                             {"jp", "MS Gothic|MS Gothic|MS Gothic"},
                                             {"cn", "宋体|微软雅黑,宋体|微软雅黑"}}) {
        VelquoStyle::init(language, fonts);
        EXPECT_EQ(VelquoStyle::FONT_12 + '|' + VelquoStyle::FONT_14 + '|' + VelquoStyle::FONT_PAINT_INPUT, expected);
    }

    FontConstants::initFontMap();
    EXPECT_EQ(FontConstants::getFontChineseName("DFKai-SB"), "标楷体");
    EXPECT_TRUE(FontConstants::getFontChineseName("BiauKai").isNull());
}

} // namespace
} // namespace velquo::test
