/*
 * Decides which class may use which item, and gives items their prices, weapon kinds and summoned
 * troops. canUseItem sends a question to the rule for weapons, armor or ornaments, and tryEquip
 * asks it before it changes a unit. The rules are written out here by class and item, while costs
 * and the test for known items come from the tables in instance_.
 */
#include "logic/equipment.h"

#include "logic/game_logic.h"
#include "logic/help.h"

namespace {

// An item that costs 250 sells for 200.
constexpr float kResaleShare = 0.8f;

// The listed classes may take axes even though their own weapon is of another kind.
bool wieldsAxes(const CmdRecord& wielder) {
    return wielder.wp == WEAPON_KIND_AXE ||
           isOneOf(wielder.num, CLASS_CENTURION, CLASS_CHILIARCH, CLASS_DEMON_LORD, CLASS_GENERAL, CLASS_KNIGHT_ERRANT,
                   CLASS_HERO, CLASS_MAGE_WARRIOR_HEIN, CLASS_WARLORD_SCOTT, CLASS_WARLORD_AARON,
                   CLASS_MAGE_WARRIOR_JESSICA);
}

bool wieldsHolySwords(int num) {
    return isOneOf(num, CLASS_GENERAL_KNIGHT, CLASS_IMPERIAL_KNIGHT, CLASS_HERO, CLASS_KNIGHT_MASTER_ELWIN,
                   CLASS_DRAGON_MASTER_SHERRY, CLASS_PRINCESS);
}

bool canGrowWings(int num) {
    // Takes in both ends and relies on the order of the class numbers. A class added or moved
    // within one of these ranges gains or loses the wing without any change here.
    const auto between = [num](int first, int last) { return num >= first && num <= last; };
    return isOneOf(num, CLASS_CONJURATOR, CLASS_WITCH, CLASS_SCYLLA, CLASS_LILITH, CLASS_HAG, CLASS_ADMIRAL) ||
           between(CLASS_CLERIC, CLASS_TEMPLAR_KNIGHT_RIANA) || between(CLASS_FALCON_KNIGHT_SHERRY, CLASS_PRINCESS) ||
           between(CLASS_MAGE, CLASS_DARK_PRINCESS) || between(CLASS_DARK_CLERIC, CLASS_DARK_KNIGHT);
}

}  // namespace

bool GameLogic::canUseWP(int num, int weapon) {
    // Must come before the switch, which would otherwise let this class have WEAPON_LAEVATAIN,
    // open to all the others.
    if (num == CLASS_ANIKI) return false;
    const CmdRecord& wielder = getClass(num);
    switch (weapon) {
        case WEAPON_ALHAZARD:
            return isOneOf(num, CLASS_CHILIARCH, CLASS_DARK_PRINCE, CLASS_EMPEROR, CLASS_DARK_PRINCESS);
        case WEAPON_ARBALEST:
            return isOneOf(num, CLASS_CENTURION, CLASS_CAPTAIN, CLASS_CHILIARCH, CLASS_GENERAL, CLASS_HERO,
                           CLASS_WARLORD_SCOTT, CLASS_WARLORD_AARON);
        // Cases that stand together share one rule, so changing it for one weapon changes it for
        // the other; to part them, give each its own return.
        case WEAPON_BALROG_SPEAR:
        case WEAPON_LANCE: return wielder.wp == WEAPON_KIND_SPEAR;
        case WEAPON_CADUCEUS:
            return isOneOf(num, CLASS_MAGE_WARRIOR_HEIN, CLASS_MAGIC_KNIGHT, CLASS_SAINTESS_RIANA,
                           CLASS_PRESBYTER_AARON, CLASS_ZAUBERER, CLASS_ZAUBERER_KNIGHT);
        case WEAPON_CALADBOLG:
        case WEAPON_GREAT_SWORD: return isOneOf(wielder.wp, WEAPON_KIND_SWORD, WEAPON_KIND_SPEAR, WEAPON_KIND_AXE);
        case WEAPON_CHAOS_ROD:
            return isOneOf(num, CLASS_DARK_PRINCE, CLASS_DARK_BISHOP, CLASS_HAG, CLASS_WIZARD, CLASS_DARK_PRINCESS);
        case WEAPON_DEVIL_AXE:
        case WEAPON_WAR_AXE: return wieldsAxes(wielder);
        case WEAPON_DRAGON_SLAYER:
            return wielder.wp == WEAPON_KIND_SPEAR ||
                   isOneOf(num, CLASS_DRAGON_MASTER_SCOTT, CLASS_DRAGON_MASTER_SHERRY, CLASS_DRAGON_MASTER_KEITH);
        case WEAPON_LAEVATAIN: return true;
        case WEAPON_DRAVENHOLT:
        case WEAPON_GRAMR: return wieldsHolySwords(num);
        case WEAPON_LONG_BOW:
            return isOneOf(num, CLASS_CENTURION, CLASS_CHILIARCH, CLASS_ADMIRAL, CLASS_GENERAL,
                           CLASS_BRAVE_WARRIOR_ELWIN, CLASS_HERO, CLASS_BRAVE_WARRIOR_SCOTT, CLASS_WARLORD_SCOTT,
                           CLASS_BRAVE_WARRIOR_AARON, CLASS_WARLORD_AARON);
        case WEAPON_WAND:
            return isOneOf(wielder.ctg, CTG_TAOIST, CTG_HOLY, CTG_DEMI_GOD, CTG_EVIL, CTG_UNDEAD, CTG_EVIL_GOD) ||
                   isOneOf(num, CLASS_ADMIRAL, CLASS_MAGUS);
        case WEAPON_IKREUZ_ROD:
            return isOneOf(wielder.ctg, CTG_TAOIST, CTG_HOLY, CTG_EVIL) ||
                   isOneOf(num, CLASS_ADMIRAL, CLASS_MAGUS, CLASS_WIZARD, CLASS_ORACLE, CLASS_ZAUBERER,
                           CLASS_DARK_PRINCESS, CLASS_DARK_GODDESS);
        // A weapon without a case can be used by nobody, so a new one needs a rule here as well as
        // an entry in the weapon table.
        default: return false;
    }
}

// A list of those shut out, so a new class can wear armor unless it is added. The armor itself is
// not checked, and the caller has to pass a real one.
bool GameLogic::canUseAR(int num, int /*armor*/) {
    return !isOneOf(num, CLASS_WEREWOLF, CLASS_SLIME_LORD, CLASS_CERBERUS, CLASS_SCYLLA, CLASS_IRON_GIANT,
                    CLASS_NECROMANCER, CLASS_LILITH, CLASS_KRAKEN, CLASS_MINOTAUR, CLASS_DEMON_LORD, CLASS_CIVILIAN,
                    CLASS_ANIKI);
}

bool GameLogic::canUseOM(int num, int ornament) {
    const bool walksOrRides = isOneOf(getClass(num).mm, MOVE_WALK, MOVE_RIDE);
    switch (ornament) {
        case ORNAMENT_CROSS_OF_COPTIC: return isOneOf(getClass(num).ctg, CTG_HOLY, CTG_DEMI_GOD);
        case ORNAMENT_FREYJAS_WING: return canGrowWings(num);
        case ORNAMENT_GIALLARS_HORN:
            return walksOrRides ||
                   isOneOf(num, CLASS_SCYLLA, CLASS_ADMIRAL, CLASS_CROCODILE_KNIGHT, CLASS_SERPENT_MASTER);
        case ORNAMENT_ODINS_SHIELD:
        case ORNAMENT_PAVISE:
        // Here a class is shut out by name; CLASS_ANIKI can still use the ornaments that fall to
        // the default.
        case ORNAMENT_BUCKLER: return num != CLASS_ANIKI;
        case ORNAMENT_PERSEUSS_BOOTS: return walksOrRides;
        // Unlike a weapon, an ornament without a case is open to every class, as long as the table
        // knows it.
        default: return isItem(KIND_ORNAMENT, ornament);
    }
}

bool GameLogic::canUseItem(int num, int kind, int item) {
    switch (kind) {
        case KIND_WEAPON: return canUseWP(num, item);
        case KIND_ARMOR: return canUseAR(num, item);
        case KIND_ORNAMENT: return canUseOM(num, item);
        default: return false;
    }
}

int GameLogic::getWeaponPow(int weapon) {
    return weaponEffects(weapon).attack;
}

// A number in neither list comes back unchanged, so a bow or a rod is a kind of its own. Fighter
// may also pass in the weapon kind of a class, which must therefore differ from the listed weapons
// to come back as itself.
int GameLogic::getWeaponType(int weapon) {
    if (isOneOf(weapon, WEAPON_ALHAZARD, WEAPON_CALADBOLG, WEAPON_GREAT_SWORD, WEAPON_LAEVATAIN, WEAPON_DRAVENHOLT,
                WEAPON_GRAMR)) {
        return WEAPON_KIND_SWORD;
    }
    if (isOneOf(weapon, WEAPON_BALROG_SPEAR, WEAPON_DRAGON_SLAYER, WEAPON_LANCE)) return WEAPON_KIND_SPEAR;
    return isOneOf(weapon, WEAPON_DEVIL_AXE, WEAPON_WAR_AXE) ? WEAPON_KIND_AXE : weapon;
}

int GameLogic::getSummonEnum(int ornament) {
    switch (ornament) {
        case ORNAMENT_AURORA: return TROOP_VALKYRIE;
        case ORNAMENT_CARBUNCLES_RING: return TROOP_WHITE_FAFNIR;
        case ORNAMENT_CROSS_OF_COPTIC: return TROOP_ANGEL;
        case ORNAMENT_DUMBBELL: return TROOP_MUSCULAR;
        case ORNAMENT_FREYJAS_WING: return TROOP_FREYA;
        case ORNAMENT_GIALLARS_HORN: return TROOP_JORMUNGAND;
        case ORNAMENT_ODINS_SHIELD: return TROOP_SLEIPNIR;
        case ORNAMENT_GLEIPNIR: return TROOP_FENRIR;
        // Any other number, even that of no ornament, gives TROOP_ELF, so the result does not tell
        // whether the ornament summons at all.
        default: return TROOP_ELF;
    }
}

int GameLogic::getCost(int kind, int item) {
    return Help::lookUp(getItemTable(kind), item).cost;
}

// Rounds to a whole price: a cost of 99 gives 79.2 and sells for 79.
int GameLogic::getSalePrice(int kind, int item) {
    return Help::roundNumber(static_cast<float>(getCost(kind, item)) * kResaleShare);
}

bool GameLogic::isItem(int kind, int item) {
    return getItemTable(kind).contains(item);
}

const std::map<int, ItemRecord>& GameLogic::getItemTable(int kind) {
    // Static, so that the reference returned for an unknown kind outlives the call. With an empty
    // table, isItem is false for every item of such a kind.
    static const std::map<int, ItemRecord> kNoItems;
    switch (kind) {
        case KIND_WEAPON: return instance_.weaponData;
        case KIND_ARMOR: return instance_.armorData;
        case KIND_ORNAMENT: return instance_.ornamentData;
        default: return kNoItems;
    }
}

// Hands out the stock itself, so changes by the caller take effect at once. Any kind other than
// weapon and armor gets the ornaments, where getItemTable would give an empty table.
Inventory& GameLogic::getInventory(int kind) {
    if (kind == KIND_WEAPON) return instance_.wpItems;
    return kind == KIND_ARMOR ? instance_.arItems : instance_.omItems;
}

bool GameLogic::tryEquip(int tag, int kind, int item) {
    const int field = getItemField(kind);
    // A slot is taken when it holds an item known to its table, so ITEM_NONE must stay out of the
    // tables or an empty slot would look full. Nothing is swapped: the old item has to be taken
    // off first.
    if (!canUseItem(pty(tag, PROP_NUM), kind, item) || isItem(kind, pty(tag, field))) return false;
    // No inventory is touched here; taking the item out of stock is up to the caller, once this
    // returns true.
    setPty(tag, field, item);
    return true;
}
