/*
 * Drives the game's buttons, dialogs, tabs and settings panel by simulated taps and drags, then
 * checks the nodes, the busy flags and the stored settings. Controls are found by name or tag
 * below layer, so renaming a node breaks the tests that look it up. Callbacks run during the tap,
 * which lets the results be checked straight after it.
 */
#include "effects/widgets.h"

#include "effects/settings.h"
#include "effects_fixture.h"
#include "engine/io/store.h"
#include "engine/ui/controls.h"

using namespace engine;
using namespace GameEffect;
using support::find;
using support::isShown;
using support::tap;
using support::wait;

namespace {

using Widgets = support::EffectsFixture;

// Each test starts with the panel open. Calling open() again builds it from the current settings,
// which shows what was really kept.
class SettingsPanel : public support::EffectsFixture {
protected:
    SettingsPanel() { open(); }

    void open() { showConfigration(*layer, {188, 48}); }
    template <class Control>
    Control& control(const char* name) const {
        return *layer->child(kSettingsPanelName)->child<Control>(name);
    }
    void slide(const char* name, int percent) const {
        // Drags from the slider's middle, taken as 50 percent, at 2.5 units a percent. For 53 that
        // is 2.5 * 3 + 0.5 = 8 to the right; for 0 it is 124.5 to the left.
        const Point middle = support::centerOf(control<Slider>(name));
        support::drag(middle, middle + Point{2.5f * static_cast<float>(percent - 50) + 0.5f, 0});
    }
};

}  // namespace

TEST_F(Widgets, ADisabledButtonIgnoresTaps) {
    int taps = 0;
    const Node* frame =
        layer->add(createEmbeddedButton("save", "save.png", {80, 80}, 0.7f, onTap([&](Widget&) { ++taps; })));
    // The disabled round comes first, so the running count must be 0 and then 1.
    for (bool enabled : {false, true}) {
        enableEmbeddedButton("save", *layer, enabled);
        tap(*frame);
        EXPECT_EQ(taps, enabled ? 1 : 0);
    }
}

TEST_F(Widgets, AQuestionReplacesTheOpenOneAndWaitsForItsAnswer) {
    std::string answers;
    const auto answer = [&](const char* word) {
        return onTap([&, word](Widget&) {
            answers += word;
            closeConfirmDialog(*layer);
        });
    };
    // Stays open when the loop asks its first question. Were it still there to take the tap,
    // "stale" would turn up in answers.
    createConfirmDialog(*layer, {168, 208}, "", answer("stale"), answer("stale"));
    for (const char* button : {"questionDialog/dialogYes", "questionDialog/dialogNo"}) {
        createConfirmDialog(*layer, {168, 208}, getQuestion(Question::EndTurn), answer("yes"), answer("no"));
        EXPECT_TRUE(game.uiBusy);
        tap(*find(*layer, button));
        EXPECT_FALSE(game.uiBusy || layer->child(kQuestionName));
    }
    EXPECT_EQ(answers, "yesno");
}

TEST_F(Widgets, TheSpeechArrowSkipsTheLineUnlessAQuestionIsOpen) {
    Node& panel = getDialogPanel(*layer);
    EXPECT_FALSE(panel.isVisible());
    showDialog(*layer, "nobody.gif", "Elwin", "Sign here.");
    // Stands for the action that would end the line by itself. Skipping the line has to cancel it,
    // and the last wait of 6 seconds outlasts its 5, so a survivor would fail the test.
    panel.run(act::after(5, [] { FAIL() << "the line's own end still came"; }));
    wait();

    // With uiBusy set the tap must change nothing. Once it is cleared, the same tap hides the
    // panel and clears procBusy.
    game.procBusy = game.uiBusy = true;
    tap(*panel.child("close"));
    EXPECT_TRUE(panel.isVisible() && game.procBusy);
    game.uiBusy = false;
    tap(*panel.child("close"));
    EXPECT_FALSE(panel.isVisible() || game.procBusy);
    wait(6);
}

TEST_F(Widgets, TheHelpOpensAndClosesInBothLanguages) {
    for (bool english : {true, false}) {
        settings::setEnglish(english);
        showHint(*layer, getLocalText("hint1"));
        support::screenshot(english ? "help_en" : "help_zh");
        EXPECT_TRUE(Rect::of(support::kScreen).contains(support::centerOf(*find(*layer, "hintPanel/hint"))));
        // An empty text closes the hint, and its panel must then be gone, not just hidden.
        showHint(*layer, "");
        EXPECT_EQ(layer->child(kHintPanelName), nullptr);
    }
}

TEST_F(Widgets, TabsShowOnePageAtATime) {
    Node& panel = *layer->add(Layout::create({546, 432}));
    const std::vector<Tab> tabs{{7, Node::create(), Node::create()}, {8, Node::create(), Node::create()}};
    createTabList(panel, tabs);
    const auto expectSelected = [&](int tag) {
        EXPECT_EQ(panel.userObject()->tag(), tag);
        for (const Tab& tab : tabs) EXPECT_EQ(isShown(tab.page.get()), tab.tag == tag);
    };
    expectSelected(7);
    // The second 8 taps the tab that is already selected, which must stay selected.
    for (int tag : {8, 8, 7}) {
        tap(*panel.child(tag));
        expectSelected(tag);
    }
}

TEST_F(SettingsPanel, EachSwitchFlipsItsOwnStoredSetting) {
    support::screenshot("settings");
    const Store& store = Store::getInstance();
    for (const auto& [box, key] :
         {std::pair{"dialog", "playDialog"}, {"showBattle", "playBattle"}, {"vibrate", "vibrate"}}) {
        // The default of true also covers a key not yet stored, while the false read after the tap
        // can only come from a stored value.
        EXPECT_TRUE(store.getBool(key, true));
        tap(control<CheckBox>(box));
        EXPECT_FALSE(store.getBool(key, true)) << key;
    }
    tap(control<CheckBox>("ch"));
    EXPECT_EQ(store.getInt("Language", 1), 0);

    open();
    EXPECT_TRUE(control<CheckBox>("ch").isChecked());
    EXPECT_FALSE(control<CheckBox>("dialog").isChecked());
}

TEST_F(SettingsPanel, SlidersActAtOnceAndReopenAboutWhereTheyWere) {
    EXPECT_EQ(control<Slider>("music").percent(), 100);
    EXPECT_EQ(control<Slider>("scale").percent(), 1);
    slide("music", 53);
    slide("sound", 0);
    slide("scale", 10);
    EXPECT_FLOAT_EQ(audio::musicVolume(), 0.53f);
    EXPECT_EQ(audio::effectsVolume(), 0);
    EXPECT_FLOAT_EQ(map->scale(), 2.09f);

    open();
    // Reopened sliders may stand one off: 53 returns as 52, 0 as 1 and 10 as 9.
    EXPECT_EQ(control<Slider>("music").percent(), 52);
    EXPECT_EQ(control<Slider>("sound").percent(), 1);
    EXPECT_EQ(control<Slider>("scale").percent(), 9);
}
