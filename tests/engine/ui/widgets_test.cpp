/*
 * Tests how widgets share out touches, how views scroll and settle, and how text is wrapped and
 * measured. Boxes made by addBox() append their name to heard when a touch ends on them, or "not"
 * and the name when it is cancelled. The layer's own listener adds "map" for a touch that no
 * widget took, so the order of heard shows where the touches went.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

class WidgetTest : public EngineFixture {
protected:
    WidgetTest() {
        layer->setTouchListener({.began = [this](const Touch&) {
            heard.emplace_back("map");
            return false;
        }});
    }

    /// A box of 100 by 100 that notes its taps.
    Layout* addBox(Node& parent, const std::string& name, Point at) {
        Layout* box = parent.add(Layout::create({100, 100}), {.name = name, .at = at});
        box->setTouchHandler([this](Widget& sender, TouchEvent event) {
            if (event == TouchEvent::Ended) heard.push_back(sender.name());
            if (event == TouchEvent::Cancelled) heard.push_back("not " + sender.name());
        });
        return box;
    }

    std::vector<std::string> heard;
};

// Both boxes cover (75,50) and the later one wins until it is hidden. Its child takes touches
// outside the parent's own bounds, but disappears with the parent, so the same tap then reaches
// the map.
TEST_F(WidgetTest, TheTopmostWidgetThatIsShownAndEnabledTakesTheTouch) {
    Layout* under = addBox(*layer, "under", {0, 0});
    Layout* over = addBox(*layer, "over", {50, 0});
    addBox(*over, "outside", {200, 200});
    tap({75, 50});
    tap({300, 250});
    over->setVisible(false);
    tap({75, 50});
    tap({300, 250});
    drag({75, 50}, {400, 50});
    under->setEnabled(false);
    tap({75, 50});
    EXPECT_THAT(heard, ElementsAre("over", "outside", "under", "map", "not under", "map"));
}

TEST_F(WidgetTest, AHandlerMayRemoveItsOwnWidget) {
    // The handler has to stay alive until it returns, although its widget is gone. The 40 letters
    // are too long for the string's inner buffer in common libraries, so word.back() reads heap
    // memory owned by the handler. The single entry shows that no event follows the removal.
    addBox(*layer, "box", {0, 0})->setTouchHandler([this, word = std::string(40, 'x')](Widget& sender, TouchEvent) {
        sender.removeFromParent();
        heard.push_back(sender.name() + word.back());
    });
    drag({50, 50}, {60, 60});
    EXPECT_THAT(heard, ElementsAre("boxx"));
}

TEST_F(WidgetTest, ADragScrollsAndCancelsThePressAndHiddenPartsTakeNoTouch) {
    ScrollView* view =
        layer->add(ScrollView::create({100, 200}, ScrollView::Direction::Vertical), {.at = Point{0, 200}});
    view->setInnerSize({100, 400});
    addBox(*view, "top", {0, 300});
    addBox(*view, "third", {0, 100});
    // The view shows y = 200 to 400, so "third" lies cut off at 100 to 200 until the scroll by 100
    // brings it up. This first drag is short enough to count as a tap.
    drag({50, 350}, {52, 353});
    tap({50, 150});
    drag({50, 320}, {50, 420});
    EXPECT_FLOAT_EQ(view->scrolled(), 100);
    tap({50, 250});
    EXPECT_THAT(heard, ElementsAre("top", "map", "not top", "third"));

    view->scrollToEnd(0.1f);
    wait(0.2f);
    EXPECT_FLOAT_EQ(view->scrolled(), 200);
}

TEST_F(WidgetTest, APageViewSettlesOnAWholePage) {
    PageView* pages = layer->add(PageView::create({100, 200}));
    for (int page = 0; page < 2; ++page) pages->addPage(Layout::create({100, 200}));
    // A drag of 20 falls back, one of 60 turns the page, and a second 60 stays on the last page.
    for (const auto& [move, page] : {std::pair{20.0f, 0}, {60, 1}, {60, 1}, {-60, 0}}) {
        drag({50, 100}, {50, 100 + move});
        wait(0.5f);
        EXPECT_EQ(pages->currentPage(), page);
        EXPECT_EQ(centerOf(*pages->children()[page]), (Point{50, 100}));
    }
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsRange) {
    Slider* slider = layer->add(Slider::create({200, 20}, {}), {.at = Point{200, 50}});
    std::vector<int> reported;
    slider->setChangeHandler([&](int percent) { reported.push_back(percent); });
    // The bar runs from x = 100 to 300, so x = 200 is 50 percent. The end at 360 is clamped to
    // 100, which is reported once.
    drag({200, 50}, {360, 300});
    EXPECT_THAT(reported, ElementsAre(50, 70, 90, 100));
}

TEST_F(WidgetTest, ACheckBoxTurnsOnlyWhenTheTapEndsOnIt) {
    CheckBox* box = layer->add(CheckBox::create({}), {.at = Point{100, 100}});
    box->setSize({20, 20});
    std::vector<bool> reported;
    box->setChangeHandler([&](bool checked) { reported.push_back(checked); });
    tap({100, 100});
    drag({100, 100}, {200, 100});
    tap({105, 95});
    EXPECT_THAT(reported, ElementsAre(true, false));
    EXPECT_FALSE(box->isChecked());
}

TEST_F(WidgetTest, AHorizontalStripScrollsToTheLeftAndCancelsThePress) {
    ScrollView* strip = layer->add(ScrollView::create({100, 50}, ScrollView::Direction::Horizontal));
    strip->setInnerSize({300, 50});
    Layout* item = addBox(*strip, "item", {150, 0});
    drag({80, 25}, {20, 25});
    wait(1);
    EXPECT_FLOAT_EQ(strip->scrolled(), 60);
    EXPECT_EQ(centerOf(*item), (Point{140, 50}));
    // The first drag moved the item 60 to the left, so its edge is now at x = 90 and this press
    // lands on it.
    drag({90, 25}, {60, 25});
    EXPECT_THAT(heard, ElementsAre("not item"));
}

TEST_F(WidgetTest, TextWrapsAtBlanksAndBetweenChineseCharacters) {
    const auto font = Font::outline(Font::kDefaultFile, 20);
    EXPECT_THAT(font->wrap("the rain is owed\nto us", font->width("the rain i")),
                ElementsAre("the rain", "is owed", "to us"));
    EXPECT_THAT(font->wrap("mmmmm", font->width("mm") + 1), ElementsAre("mm", "mm", "m"));
    // Three characters fit into 61, yet the second line holds two: the comma may not begin a line,
    // so the character before it moves down too.
    EXPECT_THAT(font->wrap("雨水是借来的，要还。", 61), ElementsAre("雨水是", "借来", "的，要", "还。"));
    // Bytes that are not valid UTF-8 take one line each, even in a width of 1.
    EXPECT_THAT(font->wrap("\xff\xe4", 1), ElementsAre("\xff", "\xe4"));
}

TEST_F(WidgetTest, TextIsDrawnAsWideAsItMeasuresAtTheRealResolution) {
    director.setView(View::offscreen({2400, 960}));
    director.view()->setDesignResolution(kScreen, ResolutionPolicy::Stretch);
    const Text* text = layer->add(Text::create("Harbour militia, 民兵 H", 20), {.at = Point{400, 240}});
    const Image screen = director.capture();
    int left = screen.width, right = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if (screen.colorAt(x, y) != kWhite) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // The view is 3 times as wide as the design, hence the factor. On a blank screen left stays at
    // the width and right at 0, so the check fails.
    EXPECT_NEAR(right - left, 3 * text->size().width, 18);
}

}  // namespace
