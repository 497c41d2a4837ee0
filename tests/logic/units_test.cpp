/*
 * Checks the rules for units and their equipment: lookups by tag and by tile, leaving the board,
 * and the figures derived from class, items and statuses. Several of these functions come in two
 * forms, one taking the tag of a unit on the board and one taking bare class and item numbers. The
 * tests set up units through the common fixture and read the results straight from the game logic.
 */
#include "field.h"

using Units = Field;

TEST_F(Units, UnknownTagsAndFieldsThrow) {
    const int tag = commander(CLASS_LORD, 1);
    // The commander is the sole unit, so the tags on both sides of its own are unknown.
    EXPECT_THROW(Game::pty(tag - 1, PROP_HP), std::out_of_range);
    EXPECT_THROW(Game::pty(tag + 1, PROP_HP), std::out_of_range);
    EXPECT_THROW(Game::setPty(tag, kPropCount, 0), std::out_of_range);
    // Lookup by tile is lenient where lookup by tag throws: an empty tile answers -1.
    EXPECT_EQ(Game::prop(2, PROP_HP), -1);
}

TEST_F(Units, TheFallenAreStillFoundButDoNotLead) {
    const int elwin = commander(CLASS_HERO, 1, FACTION_PLAYER, {{PROP_ROLE, ROLE_ELWIN}, {PROP_HP, 0}});
    const int sherry = commander(CLASS_PRINCESS, 2, FACTION_ALLY, {{PROP_ROLE, ROLE_SHERRY}});
    // The result is compared by address, so the search must return the stored unit itself and not
    // a copy.
    EXPECT_EQ(Game::unitByVal({{PROP_ROLE, ROLE_ELWIN}}), &Game::unit(elwin));
    // All the listed values have to match; the right role with the wrong level finds nothing.
    EXPECT_EQ(Game::unitByVal({{PROP_ROLE, ROLE_ELWIN}, {PROP_LV, 2}}), nullptr);
    // The fallen commander is passed over although its record remains, and an ally may lead in its
    // place.
    EXPECT_EQ(Game::getLeaderTag(), sherry);
}

TEST_F(Units, ACommanderWhoLeavesFreesItsTileAndItsList) {
    const int leader = commander(CLASS_LORD, 1);
    const int living = troop(TROOP_MONK, 2, leader);
    troop(TROOP_MONK, 3, leader, {{PROP_HP, 0}});
    // The fallen troop on tile 3 is left out.
    EXPECT_THAT(Game::troopPos(1), ElementsAre(2));
    Game::disappear(leader);
    EXPECT_TRUE(Game::isTileEpt(1));
    EXPECT_THAT(game.cmdTroops, IsEmpty());
    // The troop keeps the tag of its departed commander, so a valid answer here does not mean that
    // the commander is still on the board.
    EXPECT_EQ(Game::getCMD(living), leader);
    // Tile 0 means off the board.
    EXPECT_EQ(tileOf(leader), 0);
}

TEST_F(Units, ReadingNeverAddsAndItemsGoAfterTheHighestSlot) {
    // Reading a missing entry gives 0 and must not create it, unlike operator[] on a standard map.
    EXPECT_EQ(Game::get_mmss_data(game.roster, 3, "hp"), 0);
    EXPECT_THAT(game.roster, IsEmpty());
    Game::set_mmss_data(game.roster, 3, "hp", 0);
    EXPECT_TRUE(game.roster[3].has("hp"));
    // A field stored as 0 differs from one never set, so this record is not equal to an empty one.
    EXPECT_NE(game.roster[3], Record{});

    Inventory items{{0, 8}, {2, 9}};
    // Slots 0 and 2 are taken. The new item goes to 3, one past the highest, and the gap at 1
    // stays open.
    Game::set_mis_data(items, 10);
    EXPECT_EQ(Game::get_mis_data(items, 3), 10);
}

TEST_F(Units, DefenceAndMagicAddUpFromItemsAndStatuses) {
    EXPECT_EQ(Game::getDF(CLASS_LORD, RANK_CMD, WEAPON_DEVIL_AXE, ARMOR_MIRAGE_ROBE, ITEM_NONE), (Defence{17, 0}));
    const int tag =
        commander(CLASS_LORD, 1, FACTION_PLAYER,
                  {{PROP_WP, WEAPON_DEVIL_AXE}, {PROP_AR, ARMOR_GOTHIC_CORSELET}, {PROP_OM, ORNAMENT_PAVISE}});
    EXPECT_EQ(Game::getDF(tag).bonus, 7);
    set(tag, {{PROP_BLESS, 1}, {PROP_STONESKIN, 1}, {PROP_MP, 20}});
    // The two statuses, with 20 magic points, lift the bonus by 13 over the 7 that the items give.
    EXPECT_EQ(Game::getDF(tag).bonus, 20);
    EXPECT_EQ(Game::getMaxMP(CLASS_LORD, RANK_CMD, WEAPON_CADUCEUS, ORNAMENT_CARBUNCLES_RING), 32);
    EXPECT_EQ(Game::getMaxMP(CLASS_LORD, RANK_CMD, WEAPON_LAEVATAIN, ORNAMENT_GLEIPNIR), 16);
}

TEST_F(Units, MovePointsFollowLoadBootsAndStatuses) {
    EXPECT_EQ(Game::getMaxMV(CLASS_MAGICIAN, ARMOR_DRAGON_SCALE, ORNAMENT_ODINS_SHIELD, MOVE_WALK), 3);
    // Same class and armour as above: exchanging the shield for the boots is worth 3 move points.
    EXPECT_EQ(Game::getMaxMV(CLASS_MAGICIAN, ARMOR_DRAGON_SCALE, ORNAMENT_PERSEUSS_BOOTS, MOVE_WALK), 6);
    EXPECT_EQ(Game::getMaxMV(CLASS_HAWK_KNIGHT, ARMOR_GOTHIC_CORSELET, ORNAMENT_PERSEUSS_BOOTS, MOVE_FLY), 6);

    const int leader = commander(CLASS_ROGUE, 1, FACTION_PLAYER, {{PROP_OM, ORNAMENT_PERSEUSS_BOOTS}});
    // A troop's pace depends on its commander's ornament, so these two must be placed under the
    // leader who wears the boots.
    EXPECT_EQ(Game::getMaxMV(troop(TROOP_HUSSAR, 2, leader)), 8);
    EXPECT_EQ(Game::getMaxMV(troop(TROOP_GRIFFIN, 3, leader)), 7);
    EXPECT_EQ(Game::getMaxMV(troop(TROOP_MONK, 4, -1, {{PROP_SLEEP, 1}})), 0);
    // Sleep alone stops a unit, but blindness takes precedence over it and leaves 2 move points.
    EXPECT_EQ(Game::getMaxMV(troop(TROOP_MONK, 5, -1, {{PROP_SLEEP, 1}, {PROP_BLIND, 1}})), 2);
}

TEST_F(Units, BlindnessShortensReachAndMuteEndsIt) {
    const int tag = commander(CLASS_HERO, 1, FACTION_PLAYER, {{PROP_MP, 35}, {PROP_WP, WEAPON_ARBALEST}});
    EXPECT_EQ(Game::getATRange(tag), (Reach{3, 7}));
    EXPECT_EQ(Game::getCastDistance(tag, SPELL_HOLY_LIGHT), (Reach{1, 6}));
    // A reach of 0 to 0 means that the spell can be cast, on the caster's own tile. It must stay
    // distinct from the -1 to -1 below, which means no casting at all.
    EXPECT_EQ(Game::getCastDistance(tag, SPELL_RAGE), (Reach{0, 0}));
    EXPECT_EQ(Game::getCastRange(tag), 3);
    set(tag, {{PROP_BLIND, 1}});
    EXPECT_EQ(Game::getATRange(tag), (Reach{1, 1}));
    // Blindness halves the far end, from 6 to 3, and leaves the near end at 1.
    EXPECT_EQ(Game::getCastDistance(tag, SPELL_HOLY_LIGHT), (Reach{1, 3}));
    set(tag, {{PROP_MUTE, 1}});
    EXPECT_EQ(Game::getCastDistance(tag, SPELL_RAGE), (Reach{-1, -1}));
}

TEST_F(Units, OnlyAdjacentTroopsShareItemRecovery) {
    const int god = commander(CLASS_EVIL_GOD, 1, FACTION_ENEMY,
                              {{PROP_WP, WEAPON_DRAVENHOLT}, {PROP_OM, ORNAMENT_ORB_OF_TERRARIA}});
    EXPECT_EQ(Game::getRCP(god, kWidth), (Recovery{14, 3}));
    // Tile 2 touches the commander on tile 1 and tile 3 does not. The board width is passed
    // because adjacency is worked out from tile numbers.
    EXPECT_EQ(Game::getRCP(troop(TROOP_DEMON, 2, god), kWidth), (Recovery{4, 3}));
    EXPECT_EQ(Game::getRCP(troop(TROOP_DEMON, 3, god), kWidth), Recovery{});
}

TEST_F(Units, WoundLevelsBreakWhereTheFloatQuotientFalls) {
    const int tag = troop(TROOP_CIVILIAN, 1);
    // The first element fixes the type of the list; the others are converted to it. The pairs 6
    // and 5, and 3 and 2, sit on either side of a break.
    for (auto [hp, level] : {std::pair{10, 0}, {9, 1}, {6, 1}, {5, 2}, {3, 2}, {2, 3}}) {
        set(tag, {{PROP_HP, hp}});
        EXPECT_EQ(Game::getHurtLevel(tag), level) << hp;
    }
    // The loop leaves the civilian on tile 1 with 2 HP, at level 3, and this figure counts on
    // that. Reordering the pairs above would change it.
    EXPECT_EQ(Game::getSquadHurtLevel(commander(CLASS_LORD, 2), {1}), 6);
}

TEST_F(Units, EquipmentGoesByClass) {
    // Most items are tried on a class that may use them and on one that may not. The last row
    // shows that the empty slot is no usable item either.
    const struct {
        int num, kind, item;
        bool allowed;
    } cases[] = {
        {CLASS_ANIKI, KIND_WEAPON, WEAPON_LAEVATAIN, false},
        {CLASS_CIVILIAN, KIND_WEAPON, WEAPON_LAEVATAIN, true},
        {CLASS_MAGICIAN, KIND_WEAPON, WEAPON_KIND_STAFF, false},
        {CLASS_MAGICIAN, KIND_WEAPON, WEAPON_WAND, true},
        {CLASS_KNIGHT_ERRANT, KIND_WEAPON, WEAPON_WAR_AXE, true},
        {CLASS_KNIGHT_ERRANT, KIND_WEAPON, WEAPON_LANCE, false},
        {CLASS_DEMON_LORD, KIND_ARMOR, ARMOR_ROBE, false},
        {CLASS_CHILIARCH, KIND_ARMOR, ARMOR_ROBE, true},
        {CLASS_ANIKI, KIND_ORNAMENT, ORNAMENT_AURORA, true},
        {CLASS_ANIKI, KIND_ORNAMENT, ORNAMENT_ODINS_SHIELD, false},
        {CLASS_ANIKI, KIND_ORNAMENT, ORNAMENT_FREYJAS_WING, false},
        {CLASS_DARK_KNIGHT, KIND_ORNAMENT, ORNAMENT_FREYJAS_WING, true},
        {CLASS_HAWK_KNIGHT, KIND_ORNAMENT, ORNAMENT_PERSEUSS_BOOTS, false},
        {CLASS_HERO, KIND_ORNAMENT, ITEM_NONE, false},
    };
    for (const auto& [num, kind, item, allowed] : cases) {
        EXPECT_EQ(Game::canUseItem(num, kind, item), allowed) << "class " << num << ", item " << item;
    }
}

TEST_F(Units, PicturesAreNamedAfterCharacterClassAndSprite) {
    // The variant shows in the name for some rows only: Elwin as a hero gets a 4, but 0 adds no
    // digit, and both lords ignore their 2.
    const struct {
        int role, num, variant;
        const char* picture;
    } cases[] = {
        {ROLE_ELWIN, CLASS_HERO, 4, "Elwin4.gif"},        {ROLE_ELWIN, CLASS_HERO, 0, "Elwin.gif"},
        {ROLE_ROLAN, CLASS_LORD, 2, "Rolan.gif"},         {ROLE_GENERIC, CLASS_LORD, 2, "Cmd145.gif"},
        {ROLE_GENERIC, CLASS_CIVILIAN, 2, "Cmd1442.gif"},
    };
    for (const auto& [role, num, variant, picture] : cases) {
        EXPECT_EQ(Game::getFace(Game::createCMD({{"role", role}, {"num", num}}), variant), picture);
    }
    // The second argument selects two consecutive numbers, 5 giving 09 and 10, and the first
    // argument ends both names.
    EXPECT_THAT(Game::getMapUnitImg(12, 5), Pair("map_units_09_12.png", "map_units_10_12.png"));
    EXPECT_EQ(Game::getNXN(99, RANK_TRP).key, "1x1");
    EXPECT_EQ(Game::getNXN(300, RANK_CMD).prefix, "10x9_0");
    EXPECT_EQ(Game::getItemImg(5, KIND_ARMOR), "ar5.gif");
    // For kind 3 the item number does not appear in the name.
    EXPECT_EQ(Game::getItemImg(5, 3), "om1.gif");
    EXPECT_EQ(Game::getImgCTG(CTG_DRAGON), "dragon.png");
    // A category without a picture gives an empty name and does not throw.
    EXPECT_EQ(Game::getImgCTG(16), "");
}
