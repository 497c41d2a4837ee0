/*
 * Casts spells on a small staged battle and checks what they add to the map, what they sound like
 * and what they leave behind. The fixture places the units and collects the area, showMagic starts
 * a spell, and wait() lets it run. One-shot effects are recognised among the map's children by
 * their z, which is how a test finds them without knowing the spell's own nodes.
 */
#include "effects/spells.h"

#include "effects_fixture.h"

using namespace engine;
using namespace GameEffect;
using support::wait;
using testing::IsEmpty;

namespace {

// Tests wait this long for a spell to finish, so it must exceed the running time of the slowest
// one.
constexpr float kLongestSpell = 5;

/// A friend and a foe beside the target, in an area of radius 2.
class Spells : public support::EffectsFixture {
protected:
    // The members below are initialised before this body runs, in the order of their declaration.
    // The units are therefore placed when their sprites are added, and target must stay ahead of
    // the members that use it.
    Spells() {
        for (int tile : GameLogic::getRangeTile(map->columns(), map->rows(), target, 2, GameLogic::kAllTiles)) {
            area.insert(tile);
        }
        for (const auto& [tile, tag] : game.tileUnit) addSprite(tag);
    }

    /// The tiles on which one-shot effects stand.
    std::multiset<int> effectTiles() const {
        // A multiset, so that two effects on one tile count twice.
        std::multiset<int> tiles;
        for (const auto& child : map->children()) {
            if (child->z() == Staging{}.z) tiles.insert(convertPostionToTile(*map, child->position()));
        }
        return tiles;
    }

    const int target = tileAt(8, 4);
    const int caster = place(commanderOf(CLASS_WIZARD), tileAt(3, 4));
    const int ally = place(troopOf(TROOP_MONK), target - 1, FACTION_ALLY);
    const int foe = place(troopOf(TROOP_ZOMBIE), target + 1, FACTION_ENEMY);
    TileSet area{target};
};

class EverySpell : public Spells, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(EverySpell, PlaysToItsEndAndLeavesTheMapAsItWas) {
    const int spell = GetParam();
    const size_t before = map->children().size();
    showMagic(*layer, caster, spell, target, area);
    // These four must add nothing to the map and play nothing; for the others both checks demand
    // the opposite.
    const bool silent = isOneOf(spell, SPELL_RESIST, SPELL_DIVE, SPELL_SUMMON, SPELL_WYRD);
    EXPECT_EQ(map->children().size() == before, silent);
    for (int moment = 1; moment <= 4; ++moment) {
        // Four steps of 0.24 reach 0.96 of the delay, so the last picture is taken just before the
        // result is due.
        wait(getMagicDelay(spell).toResult * 0.24f);
        support::screenshot("spell_" + std::to_string(spell) + "_" + std::to_string(moment));
    }
    wait(kLongestSpell);
    EXPECT_EQ(sounds.empty(), silent);

    // Two spells keep their pair of sparks, and use them again.
    showMagic(*layer, caster, spell, target, area);
    wait(kLongestSpell);
    // The count after two casts is 2 higher, not 4, only if the second cast took up the sparks of
    // the first. The next check wants those sparks hidden.
    EXPECT_EQ(map->children().size(), before + (isOneOf(spell, SPELL_BLESS, SPELL_MAGIC_SHIELD) ? 2 : 0));
    for (const auto& child : map->children()) EXPECT_FALSE(child->z() == Staging{}.z && child->isVisible());
    EXPECT_THAT(marked(Overlay::Cover), IsEmpty());
    EXPECT_EQ(getOverlay(*map, Overlay::Cover).z(), kCoverZ);
    EXPECT_NEAR(map->position().y, 0, 0.01f);
    EXPECT_FALSE(layer->child<GridNode>(kGridName)->shake());
}

// The end of Range is exclusive, so the + 1 brings in SPELL_SCRIPT_EFFECT itself.
INSTANTIATE_TEST_SUITE_P(Spells, EverySpell, testing::Range<int>(0, SPELL_SCRIPT_EFFECT + 1));

TEST_F(Spells, EachMarksTheTilesThatItAffects) {
    std::multiset<int> everyTile(area.begin(), area.end());
    // The area already holds the target, so this second entry expects two effects there and one on
    // each other tile.
    everyTile.insert(target);
    const std::vector<std::pair<int, std::multiset<int>>> cases{
        {SPELL_HOLY_GRACE, {target, target - 1}},
        {SPELL_EXORCISM, {target, target - 1, target + 1}},
        {SPELL_CURE, everyTile},
    };
    for (const auto& [spell, tiles] : cases) {
        showMagic(*layer, caster, spell, target, area);
        EXPECT_EQ(effectTiles(), tiles) << spell;
        // Lets the effects go, or they would be counted with those of the next spell.
        wait(kLongestSpell);
    }
}

TEST_F(Spells, AScriptMayCastWithoutACasterOrATile) {
    const size_t before = map->children().size();
    for (int spell : {SPELL_HOLY_GRACE, SPELL_DISPEL, SPELL_RAGE, SPELL_MUTE, SPELL_METEOR}) {
        for (int tile : {-1, 0, target}) showMagic(*layer, -1, spell, tile, {tile, target - 1});
    }
    wait(kLongestSpell);
    EXPECT_EQ(map->children().size(), before);
    EXPECT_EQ(getOverlay(*map, Overlay::Cover).z(), kCoverZ);
}

TEST_F(Spells, ASealNeverTakesThePlaceOfAUnit) {
    const Sprite* unit = getSPbyTag(*layer, foe);
    // 32767 less this counter is the foe's own tag. The sprite found under that tag must be the
    // same object right after the cast and again once the spell has ended.
    game.effectCounter = 32767 - foe;
    showMagic(*layer, caster, SPELL_MUTE, target, area);
    EXPECT_EQ(getSPbyTag(*layer, foe), unit);
    wait(kLongestSpell);
    EXPECT_EQ(getSPbyTag(*layer, foe), unit);
}

TEST_F(Spells, ArmageddonDrawsTwoNumbersForEachTile) {
    // Counts the draws by replaying them: after the same seed, the cast must leave the generator
    // where two draws a tile left it. One draw more or less would shift the next number. Nothing
    // waits in between, so the draws must happen within showMagic itself.
    Help::setRand(7);
    for (size_t draw = 0; draw < 2 * area.size(); ++draw) Help::getRand100();
    const int next = Help::getRand(0, Help::kRandMax);

    Help::setRand(7);
    showMagic(*layer, caster, SPELL_ARMAGEDDON, target, area);
    EXPECT_EQ(Help::getRand(0, Help::kRandMax), next);
}
