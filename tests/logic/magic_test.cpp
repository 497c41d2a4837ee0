/*
 * Checks which spells a unit knows and can pay for, how likely a status spell is to take hold, and
 * how much damage an attack spell does. The last two tests are tables: for each row the game is
 * reset, one enemy Lord is placed on tile 1 with the row's fields laid over his usual values, and
 * the rule is asked about that tile. An empty field list therefore means a plain Lord.
 */
#include "field.h"

using Magic = Field;

TEST_F(Magic, SpellsComeFromLevelEarlierClassesAndItems) {
    EXPECT_THAT(Game::getMagicList(CLASS_KNIGHT_MASTER_ELWIN, 1, ITEM_NONE, ITEM_NONE), ElementsAre(SPELL_RAGE));
    // The order of the list is checked too: spells gained from a higher level or from items are
    // not simply added at the end, as SPELL_CURE comes before SPELL_RAGE.
    EXPECT_THAT(Game::getMagicList(CLASS_KNIGHT_MASTER_ELWIN, 2, WEAPON_CHAOS_ROD, ORNAMENT_FREYJAS_WING),
                ElementsAre(SPELL_CURE, SPELL_RAGE, SPELL_TELEPORT, SPELL_SEDUCE, SPELL_SUMMON));
    EXPECT_THAT(Game::getMagicList(CLASS_WIZARD, 1, ITEM_NONE, ITEM_NONE),
                ElementsAre(SPELL_INFERNO, SPELL_THUNDER, SPELL_THUNDER_STORM, SPELL_ICE_BLAST, SPELL_STORM));

    const int nun = troop(TROOP_NUN, 1, -1, {{PROP_MP, 3}});
    // The nun can cast at exactly 3 MP. With 2 she can cast nothing at all, which is why both
    // calls must turn false together.
    EXPECT_TRUE(Game::canCast(nun, SPELL_GRACE) && Game::canTroopCast(nun));
    set(nun, {{PROP_MP, 2}});
    EXPECT_FALSE(Game::canCast(nun, SPELL_GRACE) || Game::canTroopCast(nun));
    EXPECT_FALSE(Game::haveMagic(troop(TROOP_MONK, 2), SPELL_HOLY_GRACE));
    EXPECT_EQ(Game::getMagicPow(24, SPELL_GRACE), 18);
}

TEST_F(Magic, ChancesFallWithTheTargetsStrength) {
    const struct {
        int spell;
        Fields target;
        // The target's MP wears the chance down: SPELL_MUTE falls from 10 at 40 MP to 6 at 46, and
        // SPELL_SEDUCE from 20 at 30 MP to 0 at 90. The last three rows are targets that cannot be
        // seduced whatever their MP.
        int chance;
    } cases[] = {
        {SPELL_RESTRAINT, {{PROP_MP, 11}}, 25},
        {SPELL_SLEEP, {{PROP_MP, 11}}, 34},
        {SPELL_MUTE, {{PROP_MP, 40}}, 10},
        {SPELL_MUTE, {{PROP_MP, 46}}, 6},
        {SPELL_TERROR, {}, 20},
        {SPELL_TERROR, {{PROP_CTG, CTG_HOLY}}, 6},
        {SPELL_BLIND, {}, 20},
        {SPELL_SEDUCE, {{PROP_MP, 30}}, 20},
        {SPELL_SEDUCE, {{PROP_MP, 75}}, 10},
        {SPELL_SEDUCE, {{PROP_MP, 90}}, 0},
        {SPELL_SEDUCE, {{PROP_CTG, CTG_PIKE}}, 0},
        {SPELL_SEDUCE, {{PROP_ROLE, ROLE_SHERRY}}, 0},
        {SPELL_SEDUCE, {{PROP_NUM, CLASS_KRAKEN}}, 0},
    };
    for (const auto& [spell, target, chance] : cases) {
        // Without the reset, the targets of earlier rows would stay in the game and share tile 1.
        reset();
        commander(CLASS_LORD, 1, FACTION_ENEMY, target);
        EXPECT_EQ(Game::getMagicSuccessChance(spell, 1), chance) << "spell " << spell;
    }
}

TEST_F(Magic, DamageDependsOnElementTerrainAndWards) {
    // Power 40 against a Lord: defence 17; resistances holy 50, wind 55, the others 25.
    const struct {
        int spell, terrain;
        Fields target;
        // Water shelters those who stand in it but not those who fly above: SPELL_INFERNO does 4
        // to the Lord there and 11 once he has MOVE_FLY. Full fire resistance still lets 1 point
        // through, whereas SPELL_SPECTRAL_CLAW does nothing at a holy resistance of 0.
        int damage;
    } cases[] = {
        {SPELL_HOLY_LIGHT, TERRAIN_TEMPLE, {{PROP_BEATITUDE, 1}}, 8},
        {SPELL_HOLY_LIGHT, TERRAIN_TEMPLE, {{PROP_CTG, CTG_UNDEAD}}, 9},
        {SPELL_EXORCISM, TERRAIN_ROAD, {{PROP_AR, ARMOR_ROBE}}, 2},
        {SPELL_INFERNO, TERRAIN_ROAD, {{PROP_FR, 100}}, 1},
        {SPELL_INFERNO, TERRAIN_WATER, {}, 4},
        {SPELL_INFERNO, TERRAIN_WATER, {{PROP_MM, MOVE_FLY}}, 11},
        {SPELL_INFERNO, TERRAIN_ROAD, {{PROP_WP, WEAPON_BALROG_SPEAR}, {PROP_BEATITUDE, 1}}, 1},
        {SPELL_FIRE_RAIN, TERRAIN_ROAD, {}, 8},
        {SPELL_THUNDER, TERRAIN_WATER, {{PROP_WP, WEAPON_CALADBOLG}}, 9},
        {SPELL_THUNDER_STORM, TERRAIN_ROAD, {{PROP_WP, WEAPON_GRAMR}}, 2},
        {SPELL_ICE_BLAST, TERRAIN_ROAD, {{PROP_AR, ARMOR_MIRAGE_ROBE}}, 3},
        {SPELL_BLIZZARD, TERRAIN_ROAD, {{PROP_WP, WEAPON_DEVIL_AXE}}, 2},
        {SPELL_TORNADO, TERRAIN_SKY, {{PROP_MM, MOVE_FLY}}, 13},
        {SPELL_STORM, TERRAIN_ROAD, {}, 6},
        {SPELL_SPECTRAL_CLAW, TERRAIN_ROAD, {{PROP_HR, 0}}, 0},
        {SPELL_BLOOD_STAR, TERRAIN_ROAD, {{PROP_HR, 100}, {PROP_OM, ORNAMENT_CROSS_OF_COPTIC}}, 8},
        {SPELL_TEMBLOR, TERRAIN_ROAD, {{PROP_AR, ARMOR_MIRAGE_ROBE}}, 7},
        {SPELL_TEMBLOR, TERRAIN_WATER, {}, 6},
        {SPELL_METEOR, TERRAIN_GRASS, {}, 16},
        {SPELL_BLACK_HOLE, TERRAIN_ROAD, {{PROP_WP, WEAPON_CALADBOLG}}, 19},
        {SPELL_BLACK_HOLE, TERRAIN_ROAD, {{PROP_HR, 0}, {PROP_LR, 80}, {PROP_BEATITUDE, 1}}, 3},
        {SPELL_ARMAGEDDON, TERRAIN_ROAD, {}, 17},
        {SPELL_SUMMON, TERRAIN_ROAD, {}, 0},
    };
    for (const auto& [spell, terrain, target, expected] : cases) {
        reset();
        commander(CLASS_LORD, 1, FACTION_ENEMY, target);
        // The terrain is handed over as an argument, so the board itself stays grass in every row.
        EXPECT_EQ(Game::getMagicDamage(spell, terrain, 40, 1, kWidth), expected)
            << "spell " << spell << " on " << terrain;
    }
}
