// The demonstration before the title. It has no steps: the battle scene plays it, and finds its actors by these tiles.

#include "data/stages/builder.h"

namespace {

using namespace screenplay;

// Each key names one commander of this stage, so a number can be used only once. Here 1 to 12 are
// all taken.
constexpr Key kChaos{1};
constexpr Key kBozel{2};
constexpr Key kBernhardt{3};
constexpr Key kFaias{4};
constexpr Key kEggbert{5};
constexpr Key kLeon{6};
constexpr Key kElwin{7};
constexpr Key kJessica{8};
constexpr Key kImelda{9};
constexpr Key kSherry{10};
constexpr Key kMedea{11};
constexpr Key kHein{12};

// A row files its commander first, and the calls chained to it then fill in that commander's
// record. What a row leaves out keeps the default from Commander: no turn means 0, and no order
// means OBJECTIVE_ASSAULT.
void armies(const Stage& stage) {
    // The Lender and those who serve him.
    stage.enemy(kChaos, {.role = ROLE_CHAOS, .num = CLASS_EVIL_GOD, .lv = 2, .gid = 78})
        .marchesTo(290)
        .troops(TROOP_UNDEAD_SOLDIER, 4);
    // Naming a target alone leaves the order at OBJECTIVE_ASSAULT.
    stage.enemy(kBozel, {.role = ROLE_BOZEL, .num = CLASS_DARK_PRINCE, .lv = 9, .gid = 205, .target = 169});
    stage.enemy(kBernhardt, {.role = ROLE_BERNHARDT, .num = CLASS_EMPEROR, .lv = 7, .gid = 142})
        .carries(WEAPON_ALHAZARD, ARMOR_GOTHIC_CORSELET, ORNAMENT_WEDJATS_EYE)
        .troops(TROOP_LEGION_ARCHER, 4);
    stage.enemy(kFaias, {.role = ROLE_FAIAS, .num = CLASS_VAMPIRE_LORD, .lv = 9, .gid = 202})
        .troops(TROOP_VAMPIRE_BAT, 4);
    stage.enemy(kEggbert, {.role = ROLE_EGGBERT, .num = CLASS_DARK_BISHOP, .lv = 9, .gid = 140})
        .troops(TROOP_BLUE_WALKER, 4);

    // Those who have come to object.
    stage.ally(kLeon, {.role = ROLE_LEON, .num = CLASS_GENERAL_KNIGHT, .lv = 9, .gid = 328})
        .carries(WEAPON_BALROG_SPEAR, ARMOR_GOTHIC_CORSELET, ORNAMENT_PAVISE)
        .troops(TROOP_ROYAL_CAVALRY, 4);
    stage.ally(kElwin, {.role = ROLE_ELWIN, .num = CLASS_HERO, .lv = 4, .gid = 387})
        .carries(WEAPON_DRAVENHOLT, ARMOR_DRAGON_SCALE, ORNAMENT_ODINS_SHIELD)
        .troops(TROOP_MUSCULAR, 4);
    stage.ally(kJessica, {.role = ROLE_JESSICA, .num = CLASS_ZAUBERER, .lv = 6, .gid = 295, .target = 1})
        .carries(WEAPON_CADUCEUS, ARMOR_MIRAGE_ROBE, ORNAMENT_ORB_OF_TERRARIA);
    // Starts on 299 but holds 344, so the post has to be named; guards() without a tile would hold
    // 299. carries tells weapon, armor and ornament apart by type, so a commander with no weapon
    // just leaves it out.
    stage.ally(kImelda, {.role = ROLE_IMELDA, .num = CLASS_ADMIRAL, .lv = 5, .gid = 299})
        .guards(344)
        .carries(ARMOR_GOTHIC_CORSELET, ORNAMENT_FREYJAS_WING)
        .troops(TROOP_HOPLITE, 4);
    stage.ally(kSherry, {.role = ROLE_SHERRY, .num = CLASS_DRAGON_MASTER_SHERRY, .lv = 5, .gid = 385})
        .troops(TROOP_WYVERN, 4);
    // Sent to 290, the same tile that Chaos marches to.
    stage.ally(kMedea, {.role = ROLE_MEDEA, .num = CLASS_WITCH, .lv = 9, .gid = 327}).marchesTo(290);
    stage.ally(kHein, {.role = ROLE_HEIN, .num = CLASS_WIZARD, .lv = 7, .gid = 325})
        .guards(235)
        .carries(WEAPON_KIND_STAFF, ARMOR_MIRAGE_ROBE);
}

}  // namespace

// Only commanders are filed. No script or event is added, so those two tables stay as empty as the
// loader left them.
void GameLogic::copyStageData0() {
    const Stage stage(0);
    armies(stage);
}
