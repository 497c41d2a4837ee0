#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logic/ids.h"
#include "logic/records.h"

namespace engine {
struct TileMapFile;
}

/// The one owner of all game data, and the rules over it.
///
/// A `tag` names a unit: kFirstTag plus its row in `units`. A `num` is a class for rank RANK_CMD and a troop type for
/// RANK_TRP. `width` and `height` are the board's, in tiles. Containers are ordered, and their order decides ties.
class GameLogic {
public:
    using PROP = ::PROP;
    using RANK = ::RANK;
    using FACTION = ::FACTION;
    using OBJECTIVE = ::OBJECTIVE;
    using ROLE = ::ROLE;
    using COMMANDERS = ::COMMANDERS;
    using TROOPS = ::TROOPS;
    using TERRAIN = ::TERRAIN;
    using WEAPON = ::WEAPON;
    using ARMOR = ::ARMOR;
    using ORNAMENT = ::ORNAMENT;
    using enum ::PROP;
    using enum ::RANK;
    using enum ::FACTION;
    using enum ::OBJECTIVE;
    using enum ::ROLE;
    using enum ::COMMANDERS;
    using enum ::TROOPS;
    using enum ::TERRAIN;
    using enum ::WEAPON;
    using enum ::ARMOR;
    using enum ::ORNAMENT;

    static GameLogic* getInstance() { return &instance_; }
    /// Puts everything back as it was when the program started.
    static void resetState();

    // Catalogues: filled at construction and never changed

    std::map<int, TrpRecord> troopData;
    std::map<int, CmdRecord> cmdData;
    std::map<int, NameRecord> cmdNames, troopNames, roleNames, terrainNames;
    /// Terrain -> what it adds to the resistance against fire, ice, lightning, wind and holy spells.
    std::map<int, int> terrainFR, terrainCR, terrainLR, terrainWR, terrainHR;
    std::map<int, StepCosts> terrainCost;         ///< by move mode
    std::multimap<int, TerrainRule> terrainData;  ///< by terrain
    std::multimap<int, RestraintRule> restraint;  ///< by the category that has the edge
    std::map<int, WeaponRule> restraintWP;        ///< by the weapon kind that has the edge
    /// (Character, tier) -> the classes that Wyrd switches between.
    std::map<std::pair<int, int>, std::vector<int>> roleLevelList;
    std::multimap<int, int> promoteTo;            ///< class -> the classes it may become
    std::map<int, int> prevClass;                 ///< class -> the class it comes from
    std::map<int, std::map<int, int>> proMagic;   ///< class -> spell -> level
    std::map<int, std::map<int, int>> proTroops;  ///< class -> troop type -> level
    std::map<int, int> troopMagic;                ///< troop type -> spell
    std::map<int, MagicRecord> magicData;
    std::map<int, ItemRecord> weaponData, armorData, ornamentData;
    std::map<std::string, AnimRecord> animationData;  ///< by sprite key
    std::map<int, StageInfo> stageInfo;
    std::map<int, TileSet> stageDeploy;    ///< stage -> where the player may deploy
    std::map<int, TileSet> trsTiles;       ///< stage -> where hint stars shine
    std::map<int, std::string> matchEnum;  ///< PROP -> its key in a script step
    std::vector<std::string> scenarioNames;

    // The current stage's script

    std::map<int, StageCmd> stageCmds;
    std::multimap<int, StageTroop> stageTroops;
    std::map<int, ProcStep> stageProcs;
    std::map<int, StageEvent> stageEvents;
    std::deque<ProcStep> procQueue;  ///< joined at the front, played from the back

    // The campaign

    std::map<int, RosterRecord> roster;
    std::multimap<int, MercRecord> mercs;  ///< by roster key
    Inventory wpItems, arItems, omItems;
    int gold = 0;
    int stageNo = 0;
    int turnNo = 0;  ///< 0 before the battle starts

    // The board

    std::vector<UnitRecord> units;  ///< the fallen keep their rows
    std::map<int, int> tileUnit;    ///< tile -> tag
    std::set<int> cmdTags;
    std::multimap<int, int> cmdTroops;  ///< commander's tag -> troop's tag
    std::map<int, int> stageCmdTags;    ///< key in `stageCmds` -> tag of the unit placed for it
    int nextTag = kFirstTag;
    TerrainList terrain;
    TileSet deployTiles;  ///< empty once deployment is over
    TileSet hollowTiles;
    TileSet evaTiles;  ///< exits

    // What the scenes are doing

    float loadTotal = 0, loadDone = 0;  ///< sprite sheets
    int titleMode = 0;                  ///< 1 once the opening has been shown
    bool battleOn = false;
    bool procBusy = false;  ///< a script step is playing
    bool uiBusy = false;    ///< a question is open or the scene is changing
    int opState = OP_IDLE;
    std::vector<int> phaseStack;  ///< the states to return to
    int effectCounter = 0;
    std::multimap<int, int> troopQueue;  ///< commander's tag -> troop that has yet to act
    std::set<int> actedCmds;             ///< those handled in this pass of the computer's
    int aiPass = 0;
    int curTag = 0, curTile = 0;  ///< the unit being commanded, or -1
    int warpTag = 0;              ///< the unit being teleported, or -1
    int tapTile = 0;              ///< or -1
    int targetRef = 0;            ///< a tile while the player picks, the defender's tag in a fight, or -1
    int curMagic = 0;
    TileSet moveRange, attackRange, castArea;
    std::map<int, ExpAward> expAwards;  ///< by the tag of the fallen unit
    int healGain = 0;                   ///< hit points that the last spell restored
    FightRecord fightRecord;
    bool fightSuperA = true, fightSuperC = true;  ///< whether the close-up's blow and counter are critical
    std::deque<TipMessage> msgQueue;              ///< joined at the front, shown from the back

    // Constants

    static constexpr float unitFrameDelay = 0.3f;
    static constexpr const char* fontName = "fonts/Marker Felt.ttf";
    static constexpr int fontSize = 20;
    static constexpr int fontSizeSmall = 18;
    static constexpr int goldBonus = 100;  ///< for each civilian who survives
    static constexpr int language = 1;     ///< the default of the "Language" setting: English

    // Units (units.cpp). A tag without a row or an unknown field throws std::out_of_range.

    static UnitRecord& unit(int tag) { return instance_.units.at(static_cast<size_t>(tag) - kFirstTag); }
    static int pty(int tag, int field) { return unit(tag).at(field); }
    static void setPty(int tag, int field, int value) { unit(tag).at(field) = value; }
    static int get_vs_data(const UnitRecord& record, int field) { return record.at(field); }
    static bool isCommander(int tag) { return pty(tag, PROP_RANK) == RANK_CMD; }
    static bool isAlive(int tag) { return pty(tag, PROP_HP) > 0; }
    static bool hasStatus(int tag, int field) { return pty(tag, field) > 0; }
    /// The Civilian class or troop type.
    static bool isCivilian(int tag);
    /// A troop's commander, or -1; a commander's own tag.
    static int getCMD(int tag);
    /// The first text key of a character's last words.
    static int getLastDialog(int tag);
    /// The status field that a spell sets, or -1.
    static int matchEnumM(int spell);
    /// A field of the unit on the tile, or -1.
    static int prop(int tile, int field);
    /// The unit on the tile, or -1.
    static int getTag(int tile);
    static bool isTileEpt(int tile);
    /// The first commander, fallen or not, whose fields have these values; or null.
    static UnitRecord* unitByVal(const std::map<int, int>& criteria);
    /// The first of Elwin and Sherry who is alive, or -1.
    static int getLeaderTag();
    /// The tiles of a commander's living troops.
    static TileSet troopPosByTag(int tag);
    static TileSet troopPos(int tile);
    /// Takes the unit off the board. Its row stays.
    static void disappear(int tag);

    // Stored values (storage.cpp). An absent id or key reads 0.

    static int get_G() { return instance_.gold; }
    static void set_G(int amount) { instance_.gold = amount; }
    static int get_SN() { return instance_.stageNo; }
    static void set_SN(int stage) { instance_.stageNo = stage; }
    static int get_TN() { return instance_.turnNo; }
    static void set_TN(int turn) { instance_.turnNo = turn; }
    static int get_mss_data(const Record& record, std::string_view key) { return record[key]; }
    static void set_mss_data(Record& record, std::string_view key, int value) { record.set(key, value); }
    static int get_mmss_data(const RecordTable& table, int id, std::string_view key);
    static void set_mmss_data(RecordTable& table, int id, std::string_view key, int value);
    static int get_mis_data(const Inventory& inventory, int slot);
    /// Adds the item after the highest slot in use.
    static void set_mis_data(Inventory& inventory, int item);
    static std::vector<int> copy_vs_to_vi(const UnitRecord& row);
    static UnitRecord copy_vi_to_vs(const std::vector<int>& fields);
    static void copy_vvs_to_vvi(const std::vector<UnitRecord>& source, std::vector<std::vector<int>>& target);
    static void copy_vvi_to_vvs(const std::vector<std::vector<int>>& source, std::vector<UnitRecord>& target);
    template <class Table>
    static void copy_mmsi_to_mmss(const Table& source, Table& target) {
        target = source;
    }
    template <class Table>
    static void copy_mmss_to_mmsi(const Table& source, Table& target) {
        target = source;
    }
    static const CmdRecord& getClass(int num);
    static const TrpRecord& getTroopType(int num);
    static const StageInfo& getStageInfo(int stage);
    /// The row of `terrainCost` for the unit's move mode.
    static const StepCosts& getStepCosts(int tag);

    // A unit's figures (stats.cpp). The forms that take a tag include statuses.

    static Defence getDF(int num, int rank, int weapon, int armor, int ornament);
    static Defence getDF(int tag);
    static int getStoneSkinPow(int tag);
    static int getMaxMP(int num, int rank, int weapon, int ornament);
    static int getMaxMP(int tag);
    static int getMaxHP(int tag);
    /// Command range.
    static int getMaxRNG(int num, int ornament);
    static int getMaxRNG(int tag);
    static int getMaxMV(int num, int armor, int ornament, int moveMode);
    static int getMaxMV(int tag);
    static int getMM(int num, int rank, int ornament);
    static int getMM(int tag);
    static Reach getATRange(int tag);
    /// A tile at distance d may be aimed at when min < d <= max. Both are -1 for a muted caster.
    static Reach getCastDistance(int tag, int spell);
    /// The radius of the caster's area spells.
    static int getCastRange(int tag);
    /// What the unit regains when its phase begins.
    static Recovery getRCP(int tag, int width);
    /// From unhurt to nearly dead: 0 to 3 for a troop, 3 to 6 for a commander.
    static int getHurtLevel(int tag);
    static int getSquadHurtLevel(int tag, const TileSet& troopTiles);
    /// Whether it is mounted.
    static bool isKnight(int rank, int num);
    static int getMaxMercCount(int commandRange);

    // Equipment (equipment.cpp). A `kind` is an ITEM_KIND.

    static bool canUseWP(int num, int weapon);
    static bool canUseAR(int num, int armor);
    static bool canUseOM(int num, int ornament);
    static bool canUseItem(int num, int kind, int item);
    static int getWeaponPow(int weapon);
    /// The kind that a weapon counts as when weapons meet.
    static int getWeaponType(int weapon);
    /// The troop type that the ornament summons.
    static int getSummonEnum(int ornament);
    /// The price; 0 for anything that is not an item.
    static int getCost(int kind, int item);
    /// Four fifths of the price.
    static int getSalePrice(int kind, int item);
    /// False for ITEM_NONE and for the built-in weapon kinds.
    static bool isItem(int kind, int item);
    static const std::map<int, ItemRecord>& getItemTable(int kind);
    static Inventory& getInventory(int kind);
    /// PROP_WP, PROP_AR or PROP_OM.
    static int getItemField(int kind) { return PROP_WP + kind; }
    /// Puts the item on, if the commander has no item of the kind and may use this one.
    static bool tryEquip(int tag, int kind, int item);

    // The board (board.cpp)

    /// The square of the straight-line distance, whatever the name suggests.
    static int getManhattan(int width, int a, int b);
    /// The distance in steps.
    static int getManhattan2(int width, int a, int b);
    static TileOffset getManhattan3(int width, int a, int b);
    /// Whether the sides let each other pass. `other` is -1 for an empty tile.
    static bool isTileThrough(int side, int other);
    static bool isHostile(int side, int other) { return !isTileThrough(side, other); }
    static bool isGidValid(int tile);
    /// TERRAIN_EDGE off the board.
    static int getTerrainByGid(int tile);
    static void setTerrainByGid(int tile, int type);
    static Neighbours getNearestTiles(int tile, int width, int height);
    enum RangeMode { kEmptyTiles = 0, kOccupiedTiles = 1, kAllTiles = 2 };
    /// The tiles 1 to `radius` steps from the centre: from the top tip down to the centre's row, then from the bottom
    /// tip up, each row from the left.
    static TileList getRangeTile(int width, int height, int centre, int radius, int mode);
    /// The tiles of living hostile units, ascending. A negative distance is no limit.
    static TileList searchEnemy(int tile, int side, int maxDistance, int width, int height);
    /// Tile n has the "TERRAIN" of the tile-set tile with GID n, whatever the layers show.
    static void genTerrain(const engine::TileMapFile& map);

    // Movement (move_range.cpp, routes.cpp)

    /// Where the unit can get this turn. The start and the tiles of friends are among them.
    static TileSet getReachableRange(int tag, int start, const TerrainList& terrain, const StepCosts& costs, int width,
                                     int height);
    /// The tile of `reach` to stop on when heading for the goal, or -1.
    static int getNextStep(int from, int goal, const TerrainList& terrain, const StepCosts& costs, int tag,
                           const TileSet& reach, int width, int height, bool passHostile);

    // Choosing tiles (tile_pickers.cpp)

    /// The candidates that a unit can be put down on, nearest to the centre first.
    static ScoreList initPostion(const TileList& candidates, const TerrainList& terrain, const StepCosts& costs,
                                 int movePoints, int centre, int width);
    static TileSet getTeleportPos(int movedTag, int casterTag, int width);
    static TileSet getDivePos(int tag, int width);
    /// -1 for an empty set.
    static int getNearestPoint(const TileSet& tiles, int tile, int width);
    /// The tile with the fewest steps to `p` and `q` together; -1 for an empty set.
    static int getBestPoint(int width, int p, int q, const TileSet& tiles);
    /// The free tile with the fewest foes around it, or 0.
    static int getEvacuatePoint(int radius, int side, int ownTile, int width, int height, const TileSet& tiles);
    /// The allowed candidates, nearest to `p` first, and among equals the farthest from `q`.
    static TileRanking crossComparison(const TileList& candidates, const TileSet& allowed, int p, int q, int width);
    /// Nothing when the walk is straight or both corners are blocked.
    static std::optional<WalkPath> getMiddlePoint(int width, int tag, int from, int to);

    // Putting armies on the board (armies.cpp)

    static UnitRecord createCMD(const Record& commander);
    /// A commander of the class for a panel to show. What the class does not say is 0.
    static UnitRecord createCMD(const CmdRecord& commanderClass);
    static UnitRecord createTRP(const Record& troop);
    static UnitRecord createTRP(const TrpRecord& troopType);
    /// Creates the commander and the troops filed under `key`, and notes tags, tiles and sides in their records.
    /// Returns the commander's tag, or -1 when it has no tile. A party that sits the stage out stays off the board.
    static int initArmy(int width, int height, const TerrainList& terrain, int key, Record& commander,
                        TroopTable& troops);
    /// Hands the living troops of a fallen commander (with `force`, of any) to the nearest commanders of their side.
    static void resetCMD(int tag, int width, bool force);
    /// The unit that a key of `stageCmds` stands for; null before it has entered.
    static UnitRecord* findStageCmd(int stage, int key, bool resolve);
    static bool isTeamValid(int stage, int team);

    // Fights (damage.cpp)

    static CommandBonus getReviseAD(int num, int weapon, int ornament, int level);
    /// The bonus that the unit would get from its commander on that tile.
    static CommandBonus getReviseAD(int tag, int tile, int width);
    static Resistances getResis(int tag, int width);
    static Resistances getResis(int num, int rank, int weapon, int armor, int ornament);
    /// Draws random numbers.
    static int getDamage(int attacker, int attackerTile, int defender, int defenderTile, int width,
                         const TerrainList& terrain, bool critical);
    /// Draws whether the unit's next blow is critical.
    static bool isSuperAttack(int tag);
    static int getAttackStyle(int tag);
    /// The edge that the unit on `a` has over the one on `b`, from -2 to 2.
    static float evaluateEnemy(int a, int b);
    /// The same for the squads of the commanders on the tiles.
    static float evaluateEnemyTroop(int a, int b);

    // Spells (magic.cpp, magic_damage.cpp). `power` is the caster's magic points before it pays.

    static int getMagicCost(int spell);
    /// Hit points healed.
    static int getMagicPow(int power, int spell);
    static int getMagicRound(int spell);
    static bool haveMagic(int num, int level, int weapon, int ornament, int rank, int spell);
    static bool haveMagic(int tag, int spell);
    /// It knows the spell and can pay for it.
    static bool canCast(int tag, int spell);
    static bool canTroopCast(int tag);
    static std::vector<int> getMagicList(int num, int level, int weapon, int ornament);
    /// In percent, against the unit on the tile.
    static int getMagicSuccessChance(int spell, int tile);
    static int getMagicDamage(int spell, int terrainType, int power, int tile, int width);

    // Experience and spoils (experience.cpp)

    static int getExpKO(int commander, int fallen);
    static int getExpHeal(int healer, int healed);
    /// Notes an award in `expAwards` if the victim is a fallen enemy.
    static void calculateEXP(int victim, int attacker);
    static LevelUp upGrade(int tag, int gain);
    /// The loser's items go to the victor or the inventory, or are sold. Nothing happens when the victor is -1.
    static void acquireItem(int victor, int loser);

    // The computer's fights (troop_decisions.cpp). These draw random numbers; play what they return as it is.

    /// The troop keeps within `radius` of the anchor tile. Choosing a spell replaces `castArea`.
    static TroopAction getTroopAction(int tag, int anchor, int radius, const TerrainList& terrain,
                                      const StepCosts& costs, int width, int height);
    static std::optional<AttackOption> getShootAction(int tag, const TileRanking& standTiles,
                                                      const TileList& enemyTiles, Reach range, int width,
                                                      const TerrainList& terrain);
    static std::optional<AttackOption> getShootAction(int tag, const TileSet& standTiles, const TileList& enemyTiles,
                                                      Reach range, int width, const TerrainList& terrain);
    /// Adds the melee attacks worth making from the tile.
    static void detectWeakEnemy(OptionList& options, int tag, int standTile, int side, const TerrainList& terrain,
                                int width);

    // The computer's spells (spell_ratings.cpp, spell_plans.cpp). A negative `maxDistance` is no limit.

    /// Rates units as targets.
    static ScoreList searchCastTarget(int casterTag, int maxDistance, int spell, int power, int side, int width,
                                      int height, int casterTile, const TerrainList& terrain);
    /// Rates tiles as the centre of an area spell.
    static ScoreList searchCastPoint(int maxDistance, int spell, int power, int side, int areaRadius, int width,
                                     int height, int casterTile, const TerrainList& terrain);
    /// `anchor` is the tile that a troop keeps near; -1 for a commander.
    static std::optional<CastPlan> getCastTarget(int casterTag, int anchor, int spell, int width, int height,
                                                 const TerrainList& terrain, const StepCosts& costs);
    static std::optional<CastPlan> getCastPoint(int casterTag, int spell, int width, int height,
                                                const TerrainList& terrain, const StepCosts& costs);

    // The campaign (campaign.cpp)

    /// The caller then loads the stage's script. `prologue` starts the opening demonstration. False, with nothing
    /// changed, when the first stage's map cannot be used (see `loadTerrain`).
    static bool newGame(bool prologue, bool rich);
    /// Forgets every unit, and starts the tags afresh.
    static void clearUnits();
    /// Forgets the units, the hollows and the exits.
    static void clearGameData();
    /// Resets what lasts for one visit to the battle scene, `nextTag` included.
    static void initTempData();
    /// Such as "map/Stage1-1.tmx".
    static std::string getMapName(int stage);
    /// Whether the stage's map loads and has the stage's size. One that does not is reported as missed.
    static bool hasStageMap(int stage);
    /// Builds `terrain` from the stage's map. A map that does not load, or whose size is not the stage's, is reported
    /// as missed, and changes nothing.
    static bool loadTerrain(int stage);

    // The army between stages (roster.cpp)

    /// Rebuilds `roster` and `mercs` from the battle just won.
    static void copyCurrentCommander();
    static bool canHire(int rosterKey, int troopType);
    /// The troop types for hire, in the order they are shown.
    static std::vector<int> getTroopList(int num, int level);

    // Save slots (save_slots.cpp, load_slots.cpp)

    /// Puts the game in the slot, and has the store write it in the background; `slotWritten` tells how that went.
    static void putGame(int slot, bool inBattle);
    /// Puts the game in the slot and waits until the store is written. False when that failed; the slot is then as
    /// the disk has it.
    static bool saveGame(int slot, bool inBattle);
    /// False when the slot is empty or damaged; nothing has changed then.
    static bool loadGame(int slot, bool inBattle);
    /// Does not flush the store.
    static void deleteGame(int slot);
    /// Has the store write the slot as it is, in the background.
    static void flushSlot(int slot);
    /// Nothing while the slot's last change is being written; then whether it reached the disk. When it did not, the
    /// slot goes back to what the disk has.
    static std::optional<bool> slotWritten(int slot);
    static bool haveGame(int slot);
    static bool haveContinue();
    /// Nothing for an empty slot. It reads only the heading of the save, not the army.
    static std::optional<SlotSummary> getSlotSummary(int slot);
    /// How many commanders the slot holds; 0 when it is empty or its army cannot be read.
    static int countSavedCommanders(int slot);

    // Names of pictures (pictures.cpp)

    static RoleInfo getRoleInfo(const UnitRecord& commander);
    /// The portrait in that mood, or the plain one.
    static std::string getFace(const UnitRecord& commander, int variant);
    static std::string getItemImg(int item, int kind);
    static std::string getSkillImg(int spell);
    /// The two frames of a unit on the map.
    static std::pair<std::string, std::string> getMapUnitImg(int xseq, int yseq);
    static SpriteKey getNXN(int num, int rank);
    /// Empty for civilians.
    static std::string getImgCTG(int category);
    static std::string getMMName(int moveMode);

    // Stage scripts (data/stages/)

    /// Replaces the script by the stage's, or by the ending's cast for kEndingCast. Some stages draw random numbers.
    static void copyStageData(int stage);
    static void copyStageData0();
    static void copyStageData1();
    static void copyStageData2();
    static void copyStageData3();
    static void copyStageData4();
    static void copyStageData5();
    static void copyStageData6();
    static void copyStageData7();
    static void copyStageData8();
    static void copyStageData9();
    static void copyStageData10();
    static void copyStageData11();
    static void copyStageData12();
    static void copyStageData13();
    static void copyStageData14();
    static void copyStageData15();
    static void copyStageData16();
    static void copyStageData17();
    static void copyStageData18();
    static void copyStageData19();
    static void copyStageData20();
    static void copyStageData21();
    static void copyStageData22();
    static void copyStageData23();
    static void copyStageData24();
    static void copyStageData25();

private:
    GameLogic();
    GameLogic& operator=(GameLogic&&) = default;

    // Builders of the catalogues (data/catalogues/)

    static void fillMatchEnum(GameLogic* game);
    static void fillRestraint(GameLogic* game);
    static void fillCommander(GameLogic* game);
    static void fillTroop(GameLogic* game);
    static void fillProInfo(GameLogic* game);
    static void fillBaseData(GameLogic* game);
    static void fillAnimationData(GameLogic* game);
    static void fillStageInfo(GameLogic* game);

    static GameLogic instance_;
};
