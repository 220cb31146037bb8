/*
 * Checks the zoom steps and their rounding as plain functions, then the window's zoom menu through
 * WindowTest. The cases give the steps 100, 125, 150, 175 and 200. zoomIn and zoomOut move one
 * step and stay put at either end. A saved setting is used only when it is one of those steps. The
 * window tests follow the services' stored and applied sizes and which zoom items are enabled.
 */
#include "ui/zoom.h"
#include "window_fixture.h"

namespace sumetora::ui::testing {
namespace {

TEST(Zoom, StepsUpAndDownStopAtTheEnds)
{
    struct Case {
        int from, in, out;
    };
    // Each case is a start size with its expected zoomIn and zoomOut results; 100 cannot go lower
    // and 200 cannot go higher.
    for (const Case c : {Case{100, 125, 100}, Case{125, 150, 100}, Case{175, 200, 150}, Case{200, 200, 175}}) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(zoomIn(c.from), c.in);
        EXPECT_EQ(zoomOut(c.from), c.out);
    }
}

TEST(Zoom, ASavedValueThatIsNoStepGivesTheDesignedSize)
{
    EXPECT_EQ(zoomFromSetting(175), 175);
    // An absent, zero, negative, off-step (130) or too-large (400) setting each falls back to 100.
    for (const std::optional<int> saved : {std::optional<int>(), std::optional<int>(130), std::optional<int>(0),
                                           std::optional<int>(-200), std::optional<int>(400)})
        EXPECT_EQ(zoomFromSetting(saved), 100);
}

TEST(Zoom, LengthsAreRoundedToWholePixels)
{
    // Expected values are length × percent / 100 rounded to the nearest pixel, e.g. 41 × 125 /
    // 100.
    EXPECT_EQ(zoomed(41, 125), 51);    // 51.25
    EXPECT_EQ(zoomed(2, 125), 3);      // 2.5 rounds up
    EXPECT_EQ(zoomed(105, 150), 158);  // 157.5
    EXPECT_EQ(zoomed(768, 175), 1344);
    EXPECT_EQ(zoomed(501, 200), 1002);
}

using ZoomTest = WindowTest;

std::u16string liveZoomItems(WindowTest& t)
{
    std::u16string live;
    // Builds enabled captions in fixed order, joined by spaces, as liveEditingButtons does for the
    // editing buttons.
    for (const MenuItemId item : {MenuItemId(ControlId::zoomInItem), MenuItemId(ControlId::zoomOutItem),
                                  MenuItemId(ControlId::standardSizeItem)})
        if (t.window().menuItem(item).enabled())
            live += (live.empty() ? u"" : u" ") + t.window().menuItem(item).caption();
    return live;
}

TEST_F(ZoomTest, TheWindowOpensAtTheSavedSizeWithoutSavingAgain)
{
    services.storedZoom = 150;
    start();
    EXPECT_EQ(form->zoom(), 150);
    // Loading applies the saved size exactly once.
    EXPECT_EQ(services.zoomsApplied, std::vector<int>{150});
    EXPECT_EQ(liveZoomItems(*this), u"拡大 縮小 標準の大きさ");

    // Resetting services clears the applied list; start() then builds a second window against the
    // new setting.
    services = {};
    services.storedZoom = 130;
    start();
    EXPECT_EQ(services.zoomsApplied, std::vector<int>{100});
    EXPECT_EQ(services.storedZoom, 130) << "an unknown setting is left as it is until the user zooms";
    EXPECT_EQ(liveZoomItems(*this), u"拡大");
}

TEST_F(ZoomTest, EachChoiceResizesTheWindowAndIsSaved)
{
    start();
    // The fifth click finds the item disabled at 200, so only four steps follow the initial 100.
    for (int step = 0; step < 5; ++step)
        clickMenu(ControlId::zoomInItem);
    EXPECT_EQ(services.zoomsApplied, (std::vector<int>{100, 125, 150, 175, 200}))
        << "the item goes off at the largest size";
    EXPECT_EQ(services.storedZoom, 200);
    EXPECT_EQ(liveZoomItems(*this), u"縮小 標準の大きさ");

    clickMenu(ControlId::zoomOutItem);
    EXPECT_EQ(services.storedZoom, 175);
    clickMenu(ControlId::standardSizeItem);
    // Standard size both applies and stores 100, which disables 縮小 and 標準の大きさ again.
    EXPECT_EQ(services.zoomsApplied.back(), 100);
    EXPECT_EQ(services.storedZoom, 100);
    EXPECT_EQ(liveZoomItems(*this), u"拡大");
}

}  // namespace
}  // namespace sumetora::ui::testing
