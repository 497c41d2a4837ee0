/*
 * Drives what the battle lays over its map (turn banner, stage title, notices, defeat, ending and
 * cast pictures) and checks it at chosen moments. A test calls the effect on the fixture's layer,
 * waits to a point in its timetable, then finds nodes by name to read their text, place or
 * visibility. Callbacks count into a local variable, which shows when an effect finished and that
 * it did so once. Language, stage and turn are set before the call that depends on them.
 */
#include "effects/banners.h"

#include "effects/close_up.h"
#include "effects/ending.h"
#include "effects/settings.h"
#include "effects_fixture.h"
#include "engine/io/store.h"

using namespace engine;
using namespace GameEffect;
using support::find;
using support::isShown;
using support::wait;

namespace {

class Banners : public support::EffectsFixture {
protected:
    // The path runs through node names, parent first. The cast to a reference throws when the node
    // found is not a Text, so a wrong path cannot pass as an empty string.
    std::string textAt(const char* path) const { return dynamic_cast<Text&>(*find(*layer, path)).text(); }
    // Relies on the text being the last child added to the tip.
    std::string tipText() const { return dynamic_cast<Text&>(*layer->child("tip")->children().back()).text(); }
};

using Ending = Banners;

const Text& nameOn(const Node& picture) {
    return *picture.child<Text>(kPictureNameLabel);
}

}  // namespace

TEST_F(Banners, TheTurnStaysInTheCornerAfterItsBanner) {
    int done = 0;
    // The banner must last more than 1.5 and less than 1.7 seconds, and the callback must come no
    // earlier than its end.
    showTurn(*layer, "Scenario25 Turn12", [&] { ++done; });
    wait(1.5f);
    support::screenshot("turn_banner");
    EXPECT_TRUE(isShown(layer->child("hint")) && done == 0);
    wait(0.2f);
    EXPECT_TRUE(!isShown(layer->child("hint")) && done == 1);

    // The new banner is empty at once, while the corner still holds the previous turn.
    showTurn(*layer, "", [] {});
    EXPECT_EQ(textAt("hint/hint"), "");
    EXPECT_EQ(textAt("showTurn/showTurn"), "Scenario25 Turn12");
}

TEST_F(Banners, TheTitleShowsOnlyInEnglishBeforeTheFirstTurn) {
    // Only the last row shows a title, so the three rows before it cannot leave one behind that
    // would spoil their own checks.
    for (const auto& [english, stage, turn, shown] :
         {std::tuple{false, 1, 0, false}, {true, 0, 0, false}, {true, 1, 1, false}, {true, 25, 0, true}}) {
        settings::setEnglish(english);
        GameLogic::set_SN(stage);
        GameLogic::set_TN(turn);
        showScenarioName(*layer);
        EXPECT_EQ(layer->child("ScenarioName") != nullptr, shown);
    }
    support::screenshot("scenario_title");
    // A second stage's title takes the place of the first.
    GameLogic::set_SN(24);
    showScenarioName(*layer);
    EXPECT_EQ(textAt("ScenarioName/ScenarioName"), "Scenario24 " + game.scenarioNames.at(24));
    wait(3.1f);
    EXPECT_EQ(layer->child("ScenarioName"), nullptr);
}

TEST_F(Banners, NoticesComeOneAtATimeOldestFirst) {
    const std::vector<std::pair<TipMessage, std::string>> notices{
        {{TipMessage::kGold, 500}, "500G"},
        {{TipMessage::kOrnament, ORNAMENT_PAVISE}, game.ornamentData[ORNAMENT_PAVISE].en},
        {{TipMessage::kSpell, SPELL_METEOR}, "Meteor"},
        {{TipMessage::kTroop, TROOP_ANGEL}, "Angel"},
    };
    // Each notice goes in at the front, so the oldest lies at the back of the queue, and that is
    // the one showTip has to take.
    for (const auto& [tip, name] : notices) game.msgQueue.push_front(tip);
    for (const auto& [tip, name] : notices) {
        showTip(*layer);
        wait(1);
        // The first tip is still up after 1 second, so this call must neither replace it nor use
        // up the next notice. It is gone by 1.2 seconds, when the next round begins.
        showTip(*layer);
        EXPECT_EQ(tipText(), name + " Acquired!");
        support::screenshot("tip_" + tip.kind);
        wait(0.2f);
    }
    EXPECT_EQ(timesHeard(SOUND_COINS), 1);
    EXPECT_EQ(timesHeard(SOUND_LEVEL_UP), 3);
}

TEST_F(Banners, DefeatDarkensTheMapAndShowsOnce) {
    gameOver(*layer, true, 9.6f);
    const size_t children = layer->children().size();
    // The same child count after a second call means that nothing was added on top of the defeat
    // already showing.
    gameOver(*layer, true, 9.6f);
    EXPECT_EQ(layer->children().size(), children);
    wait(5);
    support::screenshot("defeat");
    EXPECT_NEAR(layer->child("fail")->position().x, 444, 0.01f);
    wait(5);
    // Tiles count from 1 and entry 0 of the terrain is no tile, hence one less than its size.
    EXPECT_EQ(marked(Overlay::Cover).size(), game.terrain.size() - 1);
}

TEST_F(Ending, KeepsItsTimesAndHandsTheGameBack) {
    map->removeAllChildren();
    // The close-up is looked up by name on every tick, so one that is added after the schedule
    // began is found too.
    layer->schedule("hitTest", kHitTestInterval, [this] { collisionDetection(layer->child(kCloseUpName)); });
    int done = 0;
    // The second call comes while the first ending is waiting or running. It must be ignored, or
    // the callback would count to 2.
    for (int call = 0; call < 2; ++call)
        showEnding(
            *layer, [&] { ++done; }, 2);
    // The ending is asked to wait 2 seconds first, so the clock starts at -2 and the times below
    // count from its real beginning.
    float now = -2;
    const auto waitUntil = [&](float time) {
        // The exchange stores the new time and yields the old one: going from 6 to 141 waits 135
        // seconds, and the first call waits 8.
        wait(time - std::exchange(now, time));
        support::screenshot("ending_" + std::to_string(static_cast<int>(time)));
    };

    waitUntil(6);
    EXPECT_EQ(game.units.size(), 39u);
    EXPECT_EQ(game.fightRecord.a, CLASS_AMMUT_MASTER_ELWIN);
    EXPECT_EQ(audio::currentMusic(), getBGM(MUSIC_ENDING));
    EXPECT_FLOAT_EQ(audio::effectsVolume(), 0.1f);
    waitUntil(141);
    EXPECT_EQ(game.fightRecord.a, CLASS_EVIL_GOD);
    waitUntil(270);
    EXPECT_NE(layer->child("endingText2"), nullptr);
    waitUntil(317);
    EXPECT_EQ(textAt("endingText"), "Fin");
    EXPECT_NEAR(layer->child("ending15")->position().y, 240, 0.01f);
    // At 317 seconds the ending still holds the game; the flags, the callback and the stored key
    // must all change by 319.
    EXPECT_TRUE(game.uiBusy && game.battleOn && done == 0 && !Store::getInstance().getBool("BooleanKey"));

    waitUntil(319);
    EXPECT_TRUE(!game.uiBusy && !game.battleOn && done == 1 && Store::getInstance().getBool("BooleanKey"));
    EXPECT_EQ(audio::effectsVolume(), 1);
    std::vector<std::string> left;
    for (const auto& child : layer->children()) left.push_back(child->name());
    EXPECT_THAT(left, testing::ElementsAre(kGridName, "BattleBackground2"));
}

TEST_F(Ending, EachPictureNamesItsCharacterInTheLanguageThatIsSetAndFadesWithIt) {
    // Clears the layer, the map included, so that two captures differ only by the picture drawn.
    const auto screenWith = [this](const Ref<Node>& picture, int opacity) {
        layer->removeAllChildren();
        // At full size, with the plate at the foot of the screen.
        layer->add(picture, {.at = Point{240, 360}})->setOpacity(opacity);
        wait();
        return director.capture().pixels;
    };
    const std::vector<uint32_t> blank = screenWith(Node::create(), kOpaque);
    const auto unlabelled = [](int number) {
        Ref<ImageView> picture = createCharacterPicture(number);
        picture->removeChild(kPictureNameLabel);
        return picture;
    };
    for (const auto& [english, number, name] :
         {std::tuple{true, 1, "Elwin"}, {true, 17, "Bernhardt"}, {false, 13, "伊梅尔达"}, {false, 19, "混沌"}}) {
        settings::setEnglish(english);
        const Ref<ImageView> picture = createCharacterPicture(number);
        EXPECT_EQ(nameOn(*picture).text(), name);
        // Comparing with the same picture stripped of its label proves that the name is really
        // drawn, not just set as text.
        EXPECT_NE(screenWith(picture, kOpaque), screenWith(unlabelled(number), kOpaque)) << name;
        // At opacity 0 the screen must equal the empty one, so the label has to take its opacity
        // from the picture.
        EXPECT_EQ(screenWith(createCharacterPicture(number), 0), blank) << name;
        support::screenshot(std::string("character_picture_") + (english ? "english_" : "chinese_") +
                            std::to_string(number));
    }

    // On the plate, right of its emblem, with letters that the font has.
    const auto font = Font::outline(Font::kDefaultFile, 52);
    for (const bool english : {true, false}) {
        settings::setEnglish(english);
        for (int number = 1; number <= kCharacterPictures; ++number) {
            const Ref<ImageView> picture = createCharacterPicture(number);
            const Text& label = nameOn(*picture);
            // Pictures count from 1 and the list of roles from 0.
            EXPECT_EQ(label.text(), getRoleName(kPictureRoles.at(number - 1))) << number;
            EXPECT_TRUE(!label.text().empty() && font->hasGlyphs(label.text())) << number;
            const Rect box = label.boundingBox();
            // The box must lie between 141 and 462 across, and reach over the whole stretch from
            // 30 to 66 in height.
            EXPECT_TRUE(box.x >= 141 && box.maxX() <= 462 && box.y < 30 && box.maxY() > 66) << number << label.text();
        }
    }
}

TEST_F(Ending, RollsTheCastWithTheirNames) {
    settings::setEnglish(false);
    map->removeAllChildren();
    showEnding(
        *layer, [] {}, 0);
    float now = 0;
    // Each picture rises from below the screen, and its plate is in view from 7.2 to 12 seconds after it came.
    for (const int number : {1, 12, 19}) {
        // Pictures come 7.5 seconds apart, and each is looked at 9 seconds after it came: number 1
        // at 9, number 12 at 91.5, number 19 at 144.
        const float shown = 7.5f * static_cast<float>(number - 1) + 9;
        wait(shown - std::exchange(now, shown));
        const Node& picture = *layer->child("char" + std::to_string(number));
        EXPECT_EQ(nameOn(picture).text(), getRoleName(kPictureRoles.at(number - 1)));
        EXPECT_NEAR(support::centerOf(nameOn(picture)).y, 234, 2);
        support::screenshot("ending_chinese_" + std::to_string(number));
    }
}
