#include "effects/close_up.h"
#include "effects/item_panels.h"
#include "effects/settings.h"
#include "effects/style.h"
#include "effects/unit_panels.h"
#include "effects_fixture.h"

using namespace engine;
using namespace GameEffect;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

struct Label {
    std::string text;
    Rect box;
};

/// The boxes are those of the letters, without the room that a line keeps above and below them.
void collectLabels(const Node& node, std::vector<Label>& labels) {
    Rect box = node.toWorld().bounds(Rect::of(node.size()));
    if (const auto* line = dynamic_cast<const Text*>(&node); line && !line->text().empty()) {
        labels.push_back({line->text(), {box.x, box.y + box.height / 4, box.width, box.height / 2}});
    } else if (const auto* block = dynamic_cast<const RichText*>(&node)) {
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
        EXPECT_TRUE(label->box.x >= frame.x - kSlack && label->box.maxX() <= frame.maxX() + kSlack) << label->text;
        for (auto other = labels.begin(); other != label; ++other) {
            const Rect shared = label->box.intersection(other->box);
            EXPECT_TRUE(shared.width <= kSlack || shared.height <= kSlack) << label->text << " over " << other->text;
        }
    }
}

using Panels = support::EffectsFixture;

/// The parameter says whether the language is English.
class EveryPanel : public support::EffectsFixture, public testing::WithParamInterface<bool> {
protected:
    EveryPanel() { settings::setEnglish(GetParam()); }
};

}  // namespace

TEST_P(EveryPanel, OfACommanderIsLegible) {
    int role = ROLE_ELWIN;
    for (const auto& [num, row] : game.cmdData) {
        const int tag = place(commanderOf(num, role), 40);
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
        closeUp.removeAllChildren();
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

INSTANTIATE_TEST_SUITE_P(Panels, EveryPanel, testing::Bool());

TEST_F(Panels, TheBattleShowsLiveFiguresAndTheRosterFullOnes) {
    const TrpRecord& type = GameLogic::getTroopType(TROOP_HUSSAR);
    UnitRecord& troop = GameLogic::unit(place(troopOf(TROOP_HUSSAR), 40));
    troop[PROP_HP] = 3;
    const std::string full = std::to_string(type.hp);
    EXPECT_THAT(textsOf(*getTrpInfo(*layer, troop, PanelStyle::Battle, {631, 48})), Contains("Hussar HP3/" + full));
    EXPECT_THAT(textsOf(*getTrpInfo(*layer, troop, PanelStyle::Roster, {552, 48})),
                IsSupersetOf({"Hussar HP" + full, std::to_string(type.cost) + "G"}));
}

TEST_F(Panels, OnlyFriendsHaveAnExperienceBarAndItCannotBeDragged) {
    UnitRecord unit = commanderOf(CLASS_HERO);
    const auto* bar = layer->add(getCmdInfo(*layer, unit, PanelStyle::Roster, {168, 360}))->child<Slider>("exp");
    support::tap(*bar);
    EXPECT_EQ(bar->percent(), 10);

    unit[PROP_FAC] = FACTION_ENEMY;
    EXPECT_EQ(getCmdInfo(*layer, unit, PanelStyle::Roster, {168, 360})->child("exp"), nullptr);
}

TEST_F(Panels, ABuiltInWeaponHasNoIcon) {
    UnitRecord unit = commanderOf(CLASS_HERO);
    EXPECT_EQ(getCmdItem(unit, {168, 48})->children().size(), 0u);
    unit[PROP_WP] = WEAPON_GRAMR;
    unit[PROP_OM] = ORNAMENT_AURORA;
    EXPECT_EQ(getCmdItem(unit, {168, 48})->children().size(), 2u);
}

TEST_F(Panels, ASaveCardShowsItsDateOnlyWhenItHasOne) {
    for (bool large : {false, true}) {
        const auto card = drawSaveInfo({"Continue", "Scenario25", "Turn12", "2028-08-28 20:48:08", large});
        expectLegible(*card);
        EXPECT_THAT(textsOf(*card), IsSupersetOf({"2028-08-28", "20:48:08"}));
        EXPECT_THAT(textsOf(*drawSaveInfo({"Save1", "No Data", "", "", large})), testing::SizeIs(2));
    }
}

TEST_F(Panels, NamesComeFromOneLanguageAlone) {
    EXPECT_EQ(getRoleName(ROLE_ELWIN), "Elwin");
    EXPECT_EQ(getQuestion(Question::Sell), getDialog("EQS2"));
    EXPECT_EQ(getItemName(3, 0), "");
    EXPECT_EQ(getRoleName(commanderOf(CLASS_HERO))->text(), "");

    settings::setEnglish(false);
    EXPECT_EQ(getQuestion(Question::Sell), getDialog("QS2"));
    EXPECT_EQ(getItemDescription(KIND_ARMOR, ARMOR_ROBE), getDialog("DESAR5"));
    EXPECT_EQ(getTerrainName(TERRAIN_OPEN), "");
    configuration::clear();
    EXPECT_EQ(getRoleName(ROLE_ELWIN), "");
}
