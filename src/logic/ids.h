#pragma once

// The names of the game's numbers. They are plain enumerations because records and saved games hold them as ints.

#include <array>

#include "logic/unit_ids.h"

/// The fields of a UnitRecord. PROP_BEATITUDE to PROP_SEDUCE are statuses: turns left, active while above 0.
enum PROP : int {
    PROP_NUM = 0,  ///< class or troop type
    PROP_ROLE = 1,
    PROP_CTG = 2,
    PROP_MV = 3,  ///< move points before equipment
    PROP_HP = 4,
    PROP_AT = 5,
    PROP_DF = 6,
    PROP_MP = 7,
    PROP_HR = 8,  ///< resistances in percent: holy, fire, ice, lightning, wind
    PROP_FR = 9,
    PROP_CR = 10,
    PROP_LR = 11,
    PROP_WR = 12,
    PROP_MM = 13,    ///< move mode
    PROP_XSEQ = 14,  ///< sprite column and row
    PROP_YSEQ = 15,
    PROP_WP = 16,  ///< a weapon item, or the built-in weapon kind
    PROP_AR = 17,
    PROP_OM = 18,
    PROP_RNG = 19,  ///< command range
    PROP_A = 20,    ///< attack and defence bonus for the troops in range
    PROP_D = 21,
    PROP_PLV = 22,        ///< class tier
    PROP_TEAM = 23,       ///< party
    PROP_BEATITUDE = 24,  ///< MagicShield
    PROP_INCITE = 25,     ///< Wrath
    PROP_RESTRAINT = 26,
    PROP_MUTE = 27,
    PROP_BLIND = 28,
    PROP_BLESS = 29,
    PROP_ENCOURAGE = 30,  ///< Rage
    PROP_STONESKIN = 31,
    PROP_SLEEP = 32,
    PROP_CONFUSE = 33,  ///< Terror
    PROP_SEDUCE = 34,
    PROP_ACT = 35,  ///< above 0 once the unit has acted in this phase
    PROP_LV = 36,
    PROP_EXP = 37,
    PROP_GID = 38,     ///< tile; 0 off the board
    PROP_FAC = 39,     ///< side
    PROP_OFAC = 40,    ///< the side it returns to when Seduce ends
    PROP_TARGET = 41,  ///< tile it guards or marches to
    PROP_ORDER = 42,
    PROP_RANK = 43,
    PROP_TAG = 44,
    PROP_CMD = 45,   ///< tag of a troop's commander, or -1
    PROP_COST = 46,  ///< a troop's price; 99 once a commander's last words are queued
};

constexpr int kPropCount = PROP_COST + 1;

enum RANK : int {
    RANK_CMD = 0,
    RANK_TRP = 1,
};

enum FACTION : int {
    FACTION_PLAYER = 0,
    FACTION_ALLY = 1,
    FACTION_ENEMY = 2,
};

/// A unit's standing order.
enum OBJECTIVE : int {
    OBJECTIVE_ASSAULT = 0,
    OBJECTIVE_GUARD = 1,
    OBJECTIVE_MOVE = 2,
    OBJECTIVE_AUTO = 3,
    OBJECTIVE_MARCH = 4,
    OBJECTIVE_STAY = 5,
};

enum CATEGORY : int {
    CTG_ANY = -1,  ///< in advantage rules only
    CTG_CIVILIAN = 0,
    CTG_INFANTRY = 1,
    CTG_PIKE = 2,
    CTG_HORSE = 3,
    CTG_BOW = 4,
    CTG_AIRFORCE = 5,
    CTG_NAVY = 6,
    CTG_TAOIST = 7,
    CTG_HOLY = 8,
    CTG_DEMI_GOD = 9,
    CTG_MONSTER = 10,
    CTG_GHOST = 11,
    CTG_EVIL = 12,
    CTG_UNDEAD = 13,
    CTG_EVIL_GOD = 14,
    CTG_DRAGON = 15,
};

enum MOVE_MODE : int {
    MOVE_WALK = 0,
    MOVE_RIDE = 1,
    MOVE_FLY = 2,
    MOVE_SWIM = 3,
    MOVE_PROWL = 4,  ///< beasts
    MOVE_FLOAT = 5,  ///< spirits; passes through walls
};

/// How a unit attacks in the close-up.
enum ATTACK_STYLE : int {
    STYLE_RUN = 0,
    STYLE_CHARGE = 1,
    STYLE_WAVE = 2,
    STYLE_SHOOT = 3,
    STYLE_PASSIVE = 4,
    STYLE_AIR = 5,
    STYLE_TOSS = 6,
};

enum TERRAIN : int {
    TERRAIN_EDGE = 0,
    TERRAIN_ROAD = 1,
    TERRAIN_BRIDGE = 2,
    TERRAIN_DRAWBRIDGE = 3,
    TERRAIN_FORD = 4,
    TERRAIN_WATER = 5,
    TERRAIN_LAVA = 6,
    TERRAIN_WALL = 7,
    TERRAIN_MOUNTAIN = 8,
    TERRAIN_SKY = 9,
    TERRAIN_GRASS = 10,
    TERRAIN_TOWN = 11,
    TERRAIN_DECK = 12,
    TERRAIN_LITTER = 13,
    TERRAIN_RUIN = 14,
    TERRAIN_INDOOR = 15,
    TERRAIN_CAVE = 16,
    TERRAIN_TEMPLE = 17,
    TERRAIN_PALACE = 18,
    TERRAIN_HOLLOW = 19,  ///< ground torn up during the battle
    TERRAIN_FOREST = 20,
    TERRAIN_HILL = 21,
    TERRAIN_ROOF = 22,
    TERRAIN_RAMPART = 23,
    TERRAIN_THRONE = 24,
    TERRAIN_SHORE = 25,
    TERRAIN_OPEN = 26,  ///< has no name and no effects
};

constexpr int kTerrainCount = TERRAIN_OPEN + 1;

enum ITEM_KIND : int {
    KIND_WEAPON = 0,
    KIND_ARMOR = 1,
    KIND_ORNAMENT = 2,
};

constexpr int ITEM_NONE = 99;

/// The kinds are what a unit fights with when it holds no item; the rest are items.
enum WEAPON : int {
    WEAPON_KIND_FIST = 0,
    WEAPON_KIND_CLAW = 1,
    WEAPON_KIND_SWORD = 2,
    WEAPON_KIND_SPEAR = 3,
    WEAPON_KIND_AXE = 4,
    WEAPON_KIND_BOW = 5,
    WEAPON_KIND_SIEGE = 6,
    WEAPON_KIND_STAFF = 7,
    WEAPON_ALHAZARD = 8,
    WEAPON_ARBALEST = 9,
    WEAPON_BALROG_SPEAR = 10,
    WEAPON_CADUCEUS = 11,
    WEAPON_CALADBOLG = 12,
    WEAPON_CHAOS_ROD = 13,
    WEAPON_DEVIL_AXE = 14,
    WEAPON_DRAGON_SLAYER = 15,
    WEAPON_GREAT_SWORD = 16,
    WEAPON_LAEVATAIN = 17,
    WEAPON_DRAVENHOLT = 18,
    WEAPON_LONG_BOW = 19,
    WEAPON_GRAMR = 20,
    WEAPON_WAR_AXE = 21,
    WEAPON_WAND = 22,
    WEAPON_LANCE = 23,
    WEAPON_IKREUZ_ROD = 24,
};

enum ARMOR : int {
    ARMOR_CHAIN_MAIL = 0,
    ARMOR_DRAGON_SCALE = 1,
    ARMOR_GOTHIC_CORSELET = 2,
    ARMOR_PLATE_ARMOR = 3,
    ARMOR_MIRAGE_ROBE = 4,
    ARMOR_ROBE = 5,
};

enum ORNAMENT : int {
    ORNAMENT_AURORA = 0,
    ORNAMENT_CARBUNCLES_RING = 1,
    ORNAMENT_CROSS_OF_COPTIC = 2,
    ORNAMENT_DUMBBELL = 3,
    ORNAMENT_FREYJAS_WING = 4,
    ORNAMENT_GIALLARS_HORN = 5,
    ORNAMENT_NECKLACE_OF_HARMONIA = 6,
    ORNAMENT_CROWN_OF_KARTHUS = 7,
    ORNAMENT_ODINS_SHIELD = 8,
    ORNAMENT_PAVISE = 9,
    ORNAMENT_PERSEUSS_BOOTS = 10,
    ORNAMENT_RUNE_STONE = 11,
    ORNAMENT_ORB_OF_TERRARIA = 12,
    ORNAMENT_WEDJATS_EYE = 13,
    ORNAMENT_BUCKLER = 14,
    ORNAMENT_GLEIPNIR = 15,
};

enum SPELL : int {
    SPELL_HOLY_GRACE = 0,
    SPELL_CURE = 1,
    SPELL_GRACE = 2,
    SPELL_RESIST = 3,
    SPELL_BLESS = 4,
    SPELL_MAGIC_SHIELD = 5,
    SPELL_RAGE = 6,
    SPELL_WRATH = 7,
    SPELL_STONE_SKIN = 8,
    SPELL_TELEPORT = 9,
    SPELL_DISPEL = 10,
    SPELL_RESTRAINT = 11,
    SPELL_SLEEP = 12,
    SPELL_MUTE = 13,
    SPELL_TERROR = 14,
    SPELL_BLIND = 15,
    SPELL_SEDUCE = 16,
    SPELL_HOLY_LIGHT = 17,
    SPELL_EXORCISM = 18,
    SPELL_INFERNO = 19,
    SPELL_FIRE_RAIN = 20,
    SPELL_THUNDER = 21,
    SPELL_THUNDER_STORM = 22,
    SPELL_ICE_BLAST = 23,
    SPELL_BLIZZARD = 24,
    SPELL_TORNADO = 25,
    SPELL_STORM = 26,
    SPELL_SPECTRAL_CLAW = 27,
    SPELL_TEMBLOR = 28,
    SPELL_METEOR = 29,
    SPELL_BLACK_HOLE = 30,
    SPELL_BLOOD_STAR = 31,
    SPELL_DIVE = 32,
    SPELL_SUMMON = 33,
    SPELL_WYRD = 34,
    SPELL_ARMAGEDDON = 35,
    SPELL_SCRIPT_EFFECT = 36,  ///< a picture that only scripts show; no unit casts it
};

constexpr int kSpellCount = SPELL_ARMAGEDDON + 1;

/// Up to OP_IDLE the player is choosing; then come the computer's phases; the last three are the slot screen's modes.
enum OP_STATE : int {
    OP_UNIT_MOVING = -8,
    OP_ITEM_PROMOTE = -7,
    OP_WARP_TARGET = -6,
    OP_LEVELUP_PROMOTE = -5,
    OP_MAGIC_TARGET = -4,
    OP_MAGIC_LIST = -3,
    OP_ATTACK_TARGET = -2,
    OP_UNIT_SELECTED = -1,
    OP_IDLE = 0,
    OP_TURN_ENDED = 1,
    OP_PLAYER_TROOPS = 2,
    OP_ALLY_TACTIC = 3,
    OP_ALLY_MOVE = 4,
    OP_ENEMY_TACTIC = 5,
    OP_ENEMY_MOVE = 6,
    OP_BLOCKED = 7,  ///< a banner, an animation or a panel is running
    OP_STAGE_WON = 97,
    OP_CAMP_SAVE = 98,
    OP_TITLE_LOAD = 99,
};

/// What a script step does.
enum PROC_ACTION : int {
    PROC_ENTER = 0,
    PROC_DIALOG = 1,
    PROC_SET_FIELDS = 2,
    PROC_LEAVE = 3,
    PROC_DEFEAT = 4,
    PROC_VICTORY = 5,
    PROC_MARK_TILE = 6,
    PROC_PLAY_BGM = 7,
    PROC_GIVE_ITEM = 8,
    PROC_GOLD_BONUS = 9,
    PROC_BATTLE_START = 10,
    PROC_NEXT_STAGE = 11,
    PROC_LAST_WORDS = 12,
    PROC_PLAY_SOUND = 13,
    PROC_CLOSE_EVENT = 14,
    PROC_HOLLOW_TILE = 15,
    PROC_SHOW_MAGIC = 16,
    PROC_ENDING = 99,
};

/// What makes a stage event fire.
enum EVENT_COND : int {
    EV_NEAR = 0,
    EV_REACH = 2,
    EV_ATTACKED = 11,
    EV_DEFEATED = 12,
    EV_TURN = 14,
    EV_ENEMY_GONE = 21,
    EV_PLAYER_GONE = 22,
    EV_NEVER = 98,
};

/// How the "num" of a step or an event names a commander.
enum UNIT_REF : int {
    REF_STAGE = 0,   ///< by its key in the stage script
    REF_ROLE = 1,    ///< by character
    REF_ROSTER = 2,  ///< the roster records of a character
};

/// The tag of the first row of the unit table.
constexpr int kFirstTag = 100;

constexpr int kOpeningStage = 0;
constexpr int kFirstStage = 1;
constexpr int kLastStage = 25;
/// Not a stage: the script that holds the ending's cast.
constexpr int kEndingCast = -1;

/// The characters of the pictures "anime/char1.jpg" and on, in their order, which the ending's cast keeps.
inline constexpr std::array kPictureRoles{
    ROLE_ELWIN,  ROLE_HEIN,    ROLE_RIANA,     ROLE_SCOTT,  ROLE_SHERRY,  ROLE_KEITH,  ROLE_ROHGA,
    ROLE_AARON,  ROLE_REYNA,   ROLE_SONYA,     ROLE_LESTER, ROLE_JESSICA, ROLE_IMELDA, ROLE_LEON,
    ROLE_VARGAS, ROLE_EGGBERT, ROLE_BERNHARDT, ROLE_BOZEL,  ROLE_CHAOS,
};

/// Holds a suspended battle; the slots after it hold armies between stages.
constexpr int kContinueSlot = 1;
constexpr int kLastSlot = 5;

constexpr int kMaxLevel = 10;
constexpr int kMaxTroops = 8;

template <class... Ids>
constexpr bool isOneOf(int id, Ids... ids) {
    return ((id == static_cast<int>(ids)) || ...);
}

constexpr bool isNamedRole(int role) {
    return role >= ROLE_ELWIN;
}

constexpr bool isGodCategory(int category) {
    return isOneOf(category, CTG_DEMI_GOD, CTG_EVIL_GOD);
}

constexpr bool isWeaponItem(int weapon) {
    return weapon >= WEAPON_ALHAZARD && weapon <= WEAPON_IKREUZ_ROD;
}

/// What archers and siege engines shoot with.
constexpr bool isRangedKind(int weapon) {
    return isOneOf(weapon, WEAPON_KIND_BOW, WEAPON_KIND_SIEGE);
}

/// The items that let a commander shoot.
constexpr bool isRangedItem(int weapon) {
    return isOneOf(weapon, WEAPON_ARBALEST, WEAPON_LONG_BOW);
}

constexpr bool isRangedWeapon(int weapon) {
    return isRangedKind(weapon) || isRangedItem(weapon);
}

constexpr bool isHealingSpell(int spell) {
    return spell >= SPELL_HOLY_GRACE && spell <= SPELL_GRACE;
}

/// Sets a status on the caster's own side, without fail.
constexpr bool isSupportSpell(int spell) {
    return spell >= SPELL_BLESS && spell <= SPELL_STONE_SKIN;
}

/// Sets a harmful status, with a chance of success.
constexpr bool isHexSpell(int spell) {
    return spell >= SPELL_RESTRAINT && spell <= SPELL_SEDUCE;
}

constexpr bool isAttackSpell(int spell) {
    return (spell >= SPELL_HOLY_LIGHT && spell <= SPELL_BLOOD_STAR) || spell == SPELL_ARMAGEDDON;
}
