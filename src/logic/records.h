#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "logic/ids.h"
#include "logic/record.h"

/// One commander or troop of a battle, indexed by PROP.
using UnitRecord = std::array<int, kPropCount>;

/// "role", "num", "lv", "turn", "gid", "fac", "order", "target", "wp", "ar", "om" and perhaps "team".
using StageCmd = Record;
/// "num".
using StageTroop = Record;
/// "action", a PROC_ACTION, and its parameters.
using ProcStep = Record;
/// "action", an EVENT_COND, and its parameters; "sn", the script it starts; "done".
using StageEvent = Record;
/// "role", "num", "lv", "exp", "hp", "gid", "fac", "order", "wp", "ar", "om", "team".
using RosterRecord = Record;
/// "num", "order".
using MercRecord = Record;

using RecordTable = std::map<int, Record>;
/// Troops, filed under the key of their commander.
using TroopTable = std::multimap<int, Record>;
/// Slot -> item.
using Inventory = std::map<int, int>;

/// Tiles count from 1, row by row from the top left.
using TileSet = std::set<int>;
using TileList = std::vector<int>;
/// Tile -> terrain type. Element 0 is -1.
using TerrainList = std::vector<int>;
/// Terrain type -> what a step onto it costs in one move mode.
using StepCosts = std::vector<float>;
/// Score -> tile. Equal scores stay in the order they were filed, which decides ties.
using ScoreList = std::multimap<int, int>;
using TileRanking = std::multimap<float, int>;

/// A commander class. The fields mean what the PROP of the same name means.
struct CmdRecord {
    int num = 0, ctg = 0, mv = 0, hp = 0, at = 0, df = 0, mp = 0;
    int hr = 0, fr = 0, cr = 0, lr = 0, wr = 0;
    int plv = 0, xseq = 0, yseq = 0, wp = 0, rng = 0, a = 0, d = 0, mm = 0;
};

/// A troop type. The fields mean what the PROP of the same name means.
struct TrpRecord {
    int num = 0, ctg = 0, mv = 0, hp = 0, at = 0, df = 0, mp = 0;
    int hr = 0, fr = 0, cr = 0, lr = 0, wr = 0;
    int cost = 0, xseq = 0, yseq = 0, wp = 0, mm = 0;
};

struct NameRecord {
    std::string en;
    int face = 0;  ///< how many numbered portraits a character has
};

struct MagicRecord {
    std::string en;
    int mp = 0;
    std::string target;  ///< "one" unit, a "rng" of tiles, a "cmd" with its troops, or the caster, "slf"
    int pow = 0;
    int round = 0;  ///< turns a status lasts
};

struct ItemRecord {
    std::string en;
    int cost = 0;     ///< 0: found, never traded
    std::string en2;  ///< the effects, as told to the player
};

/// How a sprite fights in the close-up.
struct AnimRecord {
    int a1 = 0, a2 = 0;  ///< first and last attack frame
    int ko = 0;          ///< the frame when struck
    int way = 0;         ///< ATTACK_STYLE
    int flip = 0;        ///< 1 when the frames face the other way
};

/// The edge that a category has over `ctg`, in percent.
struct RestraintRule {
    int ctg = 0;
    int prep = 0;  ///< 1: it cuts the other's defence when attacking; 0: it cuts the other's attack when defending
    int lower = 0, upper = 0;
};

/// By how many percent a weapon kind blunts the attack of kind `wp`.
struct WeaponRule {
    int wp = 0;
    int lower = 0, upper = 0;
};

/// The defence that a terrain gives to units of move mode `mm`.
struct TerrainRule {
    int mm = 0;
    int lower = 0, upper = 0;
};

struct StageInfo {
    static constexpr int kBothTeams = 2;

    int chap = 0, sn = 0;       ///< chapter and number of the map
    int columns = 0, rows = 0;  ///< of the map, in tiles: the script names tiles by their place on it
    int team = 0;               ///< the party that takes part
    int init = 0;               ///< 1 when there is no preparation before the battle
    int bgm1 = 0, bgm2 = 0;     ///< music of the player's and of the enemy's phase
    int bgm3 = 0, bgm4 = 0;     ///< further music that the script plays, or 0
};

/// What one close-up shows.
struct FightRecord {
    /// The attacker: its class or troop type, rank and terrain, the damage it takes, 1 if that knocks it out.
    int a = 0, ra = 0, ta = 0, da = 0, koa = 0;
    /// The same of the defender.
    int c = 0, rc = 0, tc = 0, dc = 0, koc = 0;
    int way = 0;  ///< 0 melee, 1 a shot

    bool operator==(const FightRecord&) const = default;
};

/// What a troop does with its turn.
struct TroopAction {
    int magic = -1;   ///< the spell, or -1
    int moveto = -1;  ///< the tile it acts from, or -1 to stay
    int target = -1;  ///< the tile it attacks or aims at, or -1
    int dam1 = 0, dam2 = 0;
    bool supera = false, superc = false;

    bool operator==(const TroopAction&) const = default;
};

/// An attack with its dice already thrown.
struct AttackOption {
    int gid = 0, ogid = 0;                ///< the tiles of the attacker and of its opponent
    int dam1 = 0, dam2 = 0;               ///< damage dealt and taken
    bool supera = false, superc = false;  ///< whether the blow and the counter are critical

    bool operator==(const AttackOption&) const = default;
};

/// Score -> attack. The last one is the best.
using OptionList = std::multimap<int, AttackOption>;

struct CastPlan {
    int moveto = 0;
    int target = 0;  ///< 0 for Rage and Wrath
    int dam = 0;     ///< the target's rating

    bool operator==(const CastPlan&) const = default;
};

struct TipMessage {
    static constexpr const char* kWeapon = "WP";
    static constexpr const char* kArmor = "AR";
    static constexpr const char* kOrnament = "OM";
    static constexpr const char* kGold = "G";
    static constexpr const char* kSpell = "M";
    static constexpr const char* kTroop = "U";
    /// By ITEM_KIND.
    static constexpr std::array kItems{kWeapon, kArmor, kOrnament};

    std::string kind;
    int value = 0;

    bool operator==(const TipMessage&) const = default;
};

/// Percentages against holy, fire, ice, lightning and wind spells.
struct Resistances {
    int hr = 0, fr = 0, cr = 0, lr = 0, wr = 0;       ///< within 0..95
    int hr2 = 0, fr2 = 0, cr2 = 0, lr2 = 0, wr2 = 0;  ///< before that limit
};

struct Defence {
    int base = 0, bonus = 0;

    int total() const { return base + bonus; }
    bool operator==(const Defence&) const = default;
};

/// How near and how far a weapon or a spell reaches, in steps.
struct Reach {
    int min = 0, max = 0;

    bool operator==(const Reach&) const = default;
};

struct Recovery {
    int hp = 0, mp = 0;

    bool operator==(const Recovery&) const = default;
};

/// The attack and defence that a commander adds to its troops.
struct CommandBonus {
    int a = 0, d = 0;

    bool operator==(const CommandBonus&) const = default;
};

struct ExpAward {
    int commander = 0;  ///< a tag
    int exp = 0;

    bool operator==(const ExpAward&) const = default;
};

struct LevelUp {
    bool levelled = false;
    bool classChange = false;

    bool operator==(const LevelUp&) const = default;
};

/// Columns and rows between two tiles.
struct TileOffset {
    int dx = 0, dy = 0;
};

/// The tiles beside a tile; 0 where the board ends.
struct Neighbours {
    int up = 0, left = 0, down = 0, right = 0;

    std::array<int, 4> all() const { return {up, down, left, right}; }
};

/// An L-shaped walk: its corner tile and the lengths of its legs.
struct WalkPath {
    int mid = 0;
    int len1 = 0, len2 = 0;

    bool operator==(const WalkPath&) const = default;
};

struct RoleInfo {
    std::string name;  ///< empty for a generic commander
    std::string className;
    std::string portrait;
};

struct SpriteKey {
    std::string key;     ///< into `animationData`, such as "12x5"
    std::string prefix;  ///< of the frame names, such as "12x5_0"
};

/// What the card of a save slot shows.
struct SlotSummary {
    int stage = 0;
    int turn = 0;
    std::string date;  ///< YYYY-MM-DD hh:mm:ss
};
