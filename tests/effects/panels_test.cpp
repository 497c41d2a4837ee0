/*
 * Builds the panels for units, items, saves, dialogs and close-ups and checks that their texts fit
 * and say the right thing. One helper walks a node tree and gathers every text with its box; the
 * legibility check and the plain list of texts both rest on it. The parameterised tests run
 * through the game's catalogues once in each language, then draw the longest names together in
 * pictures of whole screens. The remaining tests look at single rules, such as which figures, bars
 * or icons a panel shows.
 */
#include "effects/banners.h"
#include "effects/close_up.h"
#include "effects/item_panels.h"
#include "effects/settings.h"
#include "effects/style.h"
#include "effects/unit_panels.h"
#include "effects/widgets.h"
#include "effects_fixture.h"

using namespace engine;
using namespace GameEffect;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

// The box is in world coordinates, so labels from different parents can be compared.
struct Label {
    std::string text;
    Rect box;
};

/// The boxes are those of the letters, without the room that a line keeps above and below them.
void collectLabels(const Node& node, std::vector<Label>& labels) {
    Rect box = node.toWorld().bounds(Rect::of(node.size()));
    if (const auto* line = dynamic_cast<const Text*>(&node); line && !line->text().empty()) {
        // Keeps the middle half of the line: a box 40 high at y 0 becomes one 20 high at y 10, and
        // lines stacked closely do not count as touching.
        labels.push_back({line->text(), {box.x, box.y + box.height / 4, box.width, box.height / 2}});
    } else if (const auto* block = dynamic_cast<const RichText*>(&node)) {
        // A block wraps its text, so what can go wrong is the height, and that is checked here
        // while the block is at hand.
        EXPECT_LE(block->textHeight(), box.height) << block->text();
        labels.push_back({block->text(), box});
    }
    for (const auto& child : node.children()) collectLabels(*child, labels);
}

std::vector<std::string> textsOf(const Node& panel) {
    std::vector<Label> labels;
    collectLabels(panel, labels);
    std::vector<std::string> texts;
    for (const Label& label : labels) texts.push_back(label.text);
    return texts;
}

/// No text leaves the panel at its sides, and none runs into another.
void expectLegible(const Node& panel) {
    constexpr float kSlack = 0.01f;
    std::vector<Label> labels;
    collectLabels(panel, labels);
    const Rect frame = panel.toWorld().bounds(Rect::of(panel.size()));
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        // Only the sides are tested; a text may stand above or below the panel's frame.
        EXPECT_TRUE(label->box.x >= frame.x - kSlack && label->box.maxX() <= frame.maxX() + kSlack) << label->text;
        // The inner loop stops at the current label, so each pair is looked at once and no label
        // meets itself.
        for (auto other = labels.begin(); other != label; ++other) {
            const Rect shared = label->box.intersection(other->box);
            // Texts collide only if they share more than the slack both across and in height;
            // edges that merely touch are allowed.
            EXPECT_TRUE(shared.width <= kSlack || shared.height <= kSlack) << label->text << " over " << other->text;
        }
    }
}

using Panels = support::EffectsFixture;

/// The parameter says whether the language is English.
class EveryPanel : public support::EffectsFixture, public testing::WithParamInterface<bool> {
protected:
    // The language is set before the test's body runs, because the panels take their texts when
    // they are built.
    EveryPanel() { settings::setEnglish(GetParam()); }
};

}  // namespace

TEST_P(EveryPanel, OfACommanderIsLegible) {
    int role = ROLE_ELWIN;
    for (const auto& [num, row] : game.cmdData) {
        const int tag = place(commanderOf(num, role), 40);
        // Roles go round from Elwin to Medea and start again, so names of different lengths meet
        // the classes without trying every pair.
        role = role == ROLE_MEDEA ? ROLE_ELWIN : role + 1;
        expectLegible(*getCmdInfo(*layer, GameLogic::unit(tag), PanelStyle::Battle, {168, 480}));
        expectLegible(*getCmdInfo(*layer, commanderOf(num), PanelStyle::Roster, {168, 360}));
        expectLegible(*bindProInfo(*layer, num));
    }
}

TEST_P(EveryPanel, OfATroopIsLegible) {
    const int commander = place(commanderOf(CLASS_EMPEROR, ROLE_BERNHARDT), 40);
    Node& closeUp = createBattleBackground(*layer);
    for (const auto& [num, row] : game.troopData) {
        const UnitRecord troop = GameLogic::unit(place(troopOf(num), 41, FACTION_PLAYER, commander));
        expectLegible(*getTrpInfo(*layer, troop, PanelStyle::Battle, {631, 48}));
        expectLegible(*getTrpInfo(*layer, troop, PanelStyle::Roster, {552, 48}));

        game.fightRecord = {.a = num, .ra = RANK_TRP, .c = num, .rc = RANK_TRP};
        // One panel serves all the troop types, so the last fight's texts must go or they would
        // run into the new ones.
        closeUp.removeAllChildren();
        // The same tile on both sides lets the newest troop, the one that holds tile 41, fight
        // itself.
        playFightEffect(closeUp, 41, 41, false, false);
        expectLegible(closeUp);
    }
}

TEST_P(EveryPanel, OfAnItemIsLegible) {
    for (int kind : {KIND_WEAPON, KIND_ARMOR, KIND_ORNAMENT}) {
        for (const auto& [item, row] : GameLogic::getItemTable(kind)) {
            for (const Size size : {Size{496, 64}, Size{552, 60}}) {
                const auto panel = Layout::create(size, kPanelSkin);
                drawItemInfo(*panel, item, kind, row.cost);
                expectLegible(*panel);
            }
        }
    }
}

/// The panels with the longest names of the catalogues, where the game puts them, in a picture of each screen.
TEST_P(EveryPanel, FitTheLongestNamesOnTheScreen) {
    const std::string language = GetParam() ? "_en" : "_zh";
    // Checks each panel by itself, shows all of them at once for the picture and takes them off
    // again. Overlaps between two panels are not looked for. The list holds references, so the
    // panels live on until the function returns, even when they have left the layer.
    const auto showTogether = [&](const std::string& screen, std::vector<std::pair<Ref<Node>, Point>> panels) {
        std::vector<Node*> shown;
        for (auto& [panel, at] : panels) {
            expectLegible(*panel);
            shown.push_back(layer->add(panel, {.at = at, .z = 100}));
        }
        support::wait();
        support::screenshot("panels_" + screen + language);
        for (Node* panel : shown) panel->removeFromParent();
    };

    UnitRecord bernhardt = commanderOf(CLASS_CROCODILE_KNIGHT, ROLE_BERNHARDT);
    // The equipment is set before the unit is placed, because the board gets a copy. The same
    // record serves the roster screen below.
    bernhardt[PROP_WP] = WEAPON_DEVIL_AXE;
    bernhardt[PROP_AR] = ARMOR_GOTHIC_CORSELET;
    bernhardt[PROP_OM] = ORNAMENT_CROSS_OF_COPTIC;
    bernhardt[PROP_EXP] = 55;
    const int commander = place(bernhardt, tileAt(5, 5));
    const int knight = place(troopOf(TROOP_CRUSADE_KNIGHT), tileAt(5, 6), FACTION_PLAYER, commander);
    const int walker = place(troopOf(TROOP_BLUE_WALKER), tileAt(6, 5), FACTION_PLAYER, commander);
    showTogether("battle", {{getCmdInfo(*layer, GameLogic::unit(commander), PanelStyle::Battle, {168, 480}), {0, 0}},
                            {getTrpInfo(*layer, GameLogic::unit(knight), PanelStyle::Battle, {631, 48}), {168, 1}},
                            {getTrpInfo(*layer, GameLogic::unit(walker), PanelStyle::Battle, {631, 48}), {168, 49}}});

    const auto shopRow = [](int item, int kind, Size size) {
        Ref<Layout> row = Layout::create(size, kPanelSkin);
        drawItemInfo(*row, item, kind, GameLogic::getCost(kind, item));
        return row;
    };
    showTogether("roster",
                 {{getCmdInfo(*layer, bernhardt, PanelStyle::Roster, {168, 360}), {0, 120}},
                  {drawRoleInfo(bernhardt), {0, 24}},
                  {getTrpInfo(*layer, troopOf(TROOP_CRUSADE_KNIGHT), PanelStyle::Roster, {552, 48}), {176, 0}},
                  {getTrpInfo(*layer, troopOf(TROOP_BLUE_WALKER), PanelStyle::Roster, {552, 48}), {176, 48}},
                  {shopRow(WEAPON_DEVIL_AXE, KIND_WEAPON, {496, 64}), {176, 120}},
                  {shopRow(ARMOR_GOTHIC_CORSELET, KIND_ARMOR, {496, 64}), {176, 190}},
                  {shopRow(ORNAMENT_AURORA, KIND_ORNAMENT, {552, 60}), {176, 260}},
                  {shopRow(ORNAMENT_CROSS_OF_COPTIC, KIND_ORNAMENT, {552, 60}), {176, 330}}});

    // The class that learns the most has the fullest page. The list shows one class at a time, under its tab.
    const auto gains = [&](int num) {
        // Spells and troops learned are counted together, as both fill the same page.
        return Help::lookUp(game.proMagic, num).size() + Help::lookUp(game.proTroops, num).size();
    };
    int fullest = CLASS_MAGICIAN;
    // Only a larger count replaces the class, so among equals the one met first stays.
    for (const auto& [num, row] : game.cmdData) fullest = gains(num) > gains(fullest) ? num : fullest;
    // The cast gives both entries the type int, without which the braces could not form a list.
    for (const int num : {fullest, static_cast<int>(CLASS_CROCODILE_KNIGHT)}) {
        Ref<Layout> list = Layout::create({552, 432}, kWindowSkin);
        // The title is squeezed into 170 units, which is what lets a long class name sit on its
        // tab.
        Ref<Text> title = fitted(Text::create(getCommanderName(num), GameLogic::fontSize), 170);
        title->setPosition({92, 24});
        createTabList(*list, {{num, title, bindProInfo(*layer, num)}});
        showTogether("class_change_" + std::to_string(num), {{list, {168, 48}}});
    }

    createConfirmDialog(*layer, {208, 208}, getQuestion(Question::Suspend), {}, {});
    expectLegible(*layer->child(kQuestionName));
    showTogether("cards", {{drawSaveInfo({"Continue", "Scenario25", "Turn12", "2028-08-28 20:48:08", true}), {40, 360}},
                           {drawSaveInfo({"Save1", "Scenario25", "", "2028-08-28 20:48:08", false}), {0, 0}}});
    // The dialog is added straight to the layer and not through showTogether, so it has to be
    // closed before the next picture.
    closeConfirmDialog(*layer);

    Node& closeUp = createBattleBackground(*layer);
    game.fightRecord = {.a = TROOP_CRUSADE_KNIGHT,
                        .ra = RANK_TRP,
                        .ta = TERRAIN_ROAD,
                        .c = CLASS_CROCODILE_KNIGHT,
                        .tc = TERRAIN_TEMPLE};
    const int rival = place(commanderOf(CLASS_CROCODILE_KNIGHT), tileAt(5, 7), FACTION_ENEMY);
    // The tiles are read back from the units, so they follow if the placing above changes.
    playFightEffect(closeUp, GameLogic::pty(knight, PROP_GID), GameLogic::pty(rival, PROP_GID), false, false);
    expectLegible(closeUp);
    support::wait();
    support::screenshot("panels_close_up" + language);
    // The close-up stays on the layer, and would otherwise be in the pictures that follow.
    closeUp.setVisible(false);

    for (const TipMessage& tip : {TipMessage{TipMessage::kOrnament, ORNAMENT_CROSS_OF_COPTIC},
                                  TipMessage{TipMessage::kTroop, TROOP_CRUSADE_KNIGHT}}) {
        game.msgQueue.push_front(tip);
        showTip(*layer);
        support::wait(1);
        expectLegible(*layer->child("tip"));
        support::screenshot("panels_tip_" + tip.kind + language);
        // Lets this tip run out; a tip still showing would keep the next call from taking its
        // notice.
        support::wait(0.2f);
    }

    showDialog(*layer, GameLogic::getRoleInfo(bernhardt).portrait, getRoleName(ROLE_BERNHARDT),
               getLocalText(GetParam() ? "1304" : "1305"));
    expectLegible(getDialogPanel(*layer));
    support::wait();
    support::screenshot("panels_speech" + language);
}

// Each of the tests above runs twice, once with false and once with true.
INSTANTIATE_TEST_SUITE_P(Panels, EveryPanel, testing::Bool());

TEST_F(Panels, TheBattleShowsLiveFiguresAndTheRosterFullOnes) {
    const TrpRecord& type = GameLogic::getTroopType(TROOP_HUSSAR);
    // The reference reaches the unit on the board, so the health written below is what the panels
    // read.
    UnitRecord& troop = GameLogic::unit(place(troopOf(TROOP_HUSSAR), 40));
    troop[PROP_HP] = 3;
    const std::string full = std::to_string(type.hp);
    // The battle gives current and full health, here 3 of the full figure. The roster ignores the
    // loss and adds the price.
    EXPECT_THAT(textsOf(*getTrpInfo(*layer, troop, PanelStyle::Battle, {631, 48})), Contains("Hussar HP3/" + full));
    EXPECT_THAT(textsOf(*getTrpInfo(*layer, troop, PanelStyle::Roster, {552, 48})),
                IsSupersetOf({"Hussar HP" + full, std::to_string(type.cost) + "G"}));
}

TEST_F(Panels, OnlyFriendsHaveAnExperienceBarAndItCannotBeDragged) {
    UnitRecord unit = commanderOf(CLASS_HERO);
    // The panel goes onto the layer first, which keeps it alive while the bar is used and makes it
    // possible to tap.
    const auto* bar = layer->add(getCmdInfo(*layer, unit, PanelStyle::Roster, {168, 360}))->child<Slider>("exp");
    support::tap(*bar);
    // A tap that moved the slider would change this value.
    EXPECT_EQ(bar->percent(), 10);

    unit[PROP_FAC] = FACTION_ENEMY;
    EXPECT_EQ(getCmdInfo(*layer, unit, PanelStyle::Roster, {168, 360})->child("exp"), nullptr);
}

TEST_F(Panels, ABuiltInWeaponHasNoIcon) {
    UnitRecord unit = commanderOf(CLASS_HERO);
    // With no weapon, armour or ornament set, commanderOf gives a unit whose item strip is empty.
    // Two items make two icons, and the empty armour slot adds none.
    EXPECT_EQ(getCmdItem(unit, {168, 48})->children().size(), 0u);
    unit[PROP_WP] = WEAPON_GRAMR;
    unit[PROP_OM] = ORNAMENT_AURORA;
    EXPECT_EQ(getCmdItem(unit, {168, 48})->children().size(), 2u);
}

TEST_F(Panels, ASaveCardShowsItsDateOnlyWhenItHasOne) {
    for (bool large : {false, true}) {
        const auto card = drawSaveInfo({"Continue", "Scenario25", "Turn12", "2028-08-28 20:48:08", large});
        expectLegible(*card);
        // Date and time come in as one string and must be shown as two labels, split at the space.
        EXPECT_THAT(textsOf(*card), IsSupersetOf({"2028-08-28", "20:48:08"}));
        // Just the name and the "No Data" line remain; an empty date must not leave blank labels
        // behind.
        EXPECT_THAT(textsOf(*drawSaveInfo({"Save1", "No Data", "", "", large})), testing::SizeIs(2));
    }
}

TEST_F(Panels, NamesComeFromOneLanguageAlone) {
    EXPECT_EQ(getRoleName(ROLE_ELWIN), "Elwin");
    // The English texts stand under the same key with an E in front, so EQS2 here answers to QS2
    // below.
    EXPECT_EQ(getQuestion(Question::Sell), getDialog("EQS2"));
    EXPECT_EQ(getItemName(3, 0), "");
    // A generic commander has no name of its own, and gets an empty label instead of no label.
    EXPECT_EQ(getRoleName(commanderOf(CLASS_HERO))->text(), "");

    settings::setEnglish(false);
    EXPECT_EQ(getQuestion(Question::Sell), getDialog("QS2"));
    EXPECT_EQ(getItemDescription(KIND_ARMOR, ARMOR_ROBE), getDialog("DESAR5"));
    EXPECT_EQ(getTerrainName(TERRAIN_OPEN), "");
    // Has to come last, as it empties the table that the lines above read. Names then turn out
    // empty, and the fixture loads the table again for the next test.
    configuration::clear();
    EXPECT_EQ(getRoleName(ROLE_ELWIN), "");
}
