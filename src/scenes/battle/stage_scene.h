#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "logic/records.h"

namespace engine {
class Sprite;
class TileMap;
}  // namespace engine

namespace GameEffect {
enum class PanelStyle;
}

/// A spell that is ready to be cast.
struct SpellCast {
    int spell = 0;
    int casterTile = 0;
    int power = 0;  ///< the caster's magic points before it pays
    int targetTile = 0;
    TileSet area;
};

/// The screen on which a stage is deployed and fought.
///
/// It keeps nothing itself: the battle is in GameLogic, and nodes are found again by name or tag. Whatever takes time
/// is a chain of actions whose last call-back moves `opState` on to `nextState`, also when the action cannot start.
class StageScene : public engine::Layer {
public:
    // Building the scene (build.cpp)

    /// For the current stage. Throws engine::FileError when its map does not load.
    static engine::Ref<engine::Scene> createScene();
    void init();

    // The opening demonstration (opening.cpp)

    static void showSlides(Node& layer);
    static void playOpening(Node& layer);

    // Armies on the map (armies.cpp)

    /// Places those who are seen during deployment.
    static void initMap(Node& layer);
    /// Brings in a commander with its troops: the one with that key in the script, or that character of the roster.
    static void initTeam(Node& layer, int value, bool byStageKey, bool focus);
    /// Brings in the roster's commanders who have not entered yet.
    static void initPlayerTeam(Node& layer);
    /// The unit's sprite; null when the unit is not on the board.
    static engine::Sprite* createUnit(int tag, engine::TileMap& map);
    static void createSquad(int tag, engine::TileMap& map);
    /// Takes a commander off the board. Its troops go with it, or pass to the nearest commander of their side.
    static void disappear(Node& layer, int tag, bool keepTroops);
    /// Forgets every unit.
    static void cleanupMap(Node& layer);

    // Deployment (deployment.cpp)

    static void beginDeployment(Node& layer);
    /// Lists the commanders who have yet to be placed.
    static void bindRole(Node& layer);
    /// Puts a commander on the deployment tile, or takes back the one who is there.
    static void toggleDeployment(Node& layer, int tile);
    /// Finds tiles for those who have none, and starts the stage's script.
    static void endDeployment(Node& layer);
    static void returnToPreparation(Node& layer);

    // The main loop (main_loop.cpp)

    static void mainLoop(Node& layer);
    static constexpr float kMainLoopInterval = 0.12f;
    /// The side's next commander in this pass, or 0.
    static int getIdleCommander(int side);
    /// Makes the troops of these commanders the `troopQueue`.
    static void arrangeTroopAction(const std::vector<int>& commanders);
    /// Whether none of the player's units can still act. If so, the system menu comes back.
    static bool hasPlayerDone(Node& layer);

    // Casualties (casualties.cpp)

    /// Removes the units whose counters read 0, and keeps the others' counters and idling up to date.
    static void sweepCasualties(Node& layer);
    /// Whether a fallen unit is still on the map. A save waits until it has gone, since the kill is paid for only then.
    static bool isCasualtyPending(const Node& layer);
    /// Whether the fallen who are still on the map owe one of the player's commanders enough experience for a new
    /// class. Their sweep then opens the class list, which only a board at rest can come back from: the computer, the
    /// map and the settings panel wait for it.
    static bool isClassChangeOwed(const Node& layer);

    // Statuses (statuses.cpp)

    /// Counts the side's statuses down, at the start of its phase or at the end.
    static void updateStatus(Node& layer, int side, bool phaseStart);
    /// Redraws every unit's status letters and tints.
    static void updateFacade(Node& layer);

    // Touches on the map (touch_input.cpp)

    /// Returns true when the touch may go on to drag the map.
    bool TouchBegan(const engine::Touch& touch);
    void TouchMoved(const engine::Touch& touch);
    static void selectCastTarget(Node& layer, int casterTag, int spell);

    // The menus (unit_menu.cpp, confirmation.cpp, system_menu.cpp, spell_list.cpp)

    /// A button of either menu was tapped.
    static void menuCallback(Node& layer, std::string_view button);
    static void confirmCommand(Node& layer);
    static void systemCommand(Node& layer, std::string_view button);
    /// Opens the list of spells for `curTag`.
    static void bindMagicInfo(Node& layer, const std::vector<int>& spells);
    /// Uses up the turn of `curTag`, and returns the state that is to follow its action.
    static int commitAction(Node& layer);

    // Moves (moves.cpp)

    /// The board changes at once and the sprite follows. Returns the seconds after which the unit's next action may
    /// start.
    static float moveSprite(Node& layer, int tag, int from, int to, int nextState, float delay);
    /// Carries a commander and its troops off by Dive or Teleport, for which `curTag` pays.
    static void diveAndTel(Node& layer, int movedTag, int spell, int destination, int nextState);

    // Fights (fights.cpp)

    static void fightEnemy(Node& layer, AttackOption attack, int nextState, float delay);
    /// After the delay the unit has so many hit points, and a kill is credited to the other.
    static void reduceHP(Node& layer, float delay, int tag, int otherTag, int newHP);

    // Spells (casting.cpp)

    static void castMagic(Node& layer, const SpellCast& cast, int nextState, float delay);
    /// Pays for the spell and applies it to the units of the area.
    static void setMagicEffect(Node& layer, int casterTag, int power, int spell, const TileSet& area);
    static void summon(Node& layer, int casterTag);

    // Levels and classes (promotion.cpp)

    /// Shows what the commander gains by it, and offers the class change when one is due.
    static void awardExperience(Node& layer, int tag, int experience);
    /// Offers the classes that follow the commander's, or with `byRole` the character's others of the same tier.
    /// False when there are none.
    static bool showUpGrade(Node& layer, int tag, bool byRole);
    static void bindProList(Node& layer, int tag, const std::vector<int>& classes);
    /// Gives the commander of the open list the class that is selected in it.
    static void confirmClassChange(Node& layer);
    /// Queues tips for the spells and troops that the commander's level brings.
    static void showNewAbility(int tag);

    // Events (events.cpp)

    /// Fires the first open event whose condition holds, and says whether there was one.
    static bool detectFailAndClear(const Node& layer, int stage);
    /// Queues the steps of a script: `kind` is kTurnScript with a turn, or kEventScript with the script's number.
    static void doProcedure(int stage, int script, int kind);
    static constexpr int kTurnScript = 10'000;
    static constexpr int kEventScript = 1'000'000;
    /// Now and then lets a star shine on the tile of an open event.
    static void trsSchedule(Node& layer);

    // The script (script.cpp, dialogue.cpp)

    /// Starts the next step, unless one is playing.
    static void execProc(Node& layer);
    /// These two play a whole step, on the speech panel so that its arrow can cut them short.
    static void showDialog(Node& layer, const ProcStep& line);
    static void showLastWords(Node& layer, int tag);

    // The computer's units (computer.cpp). Each plays a plan of plans.h and then returns to `phase`.

    static void executeTroopAction(Node& layer, int tag, int phase);
    static void executeTactic(Node& layer, int tag, int phase);
    static void executeStrategy(Node& layer, int tag, int phase);

    // Information panels (panels.cpp)

    /// Puts the cursor on the tile and describes what is there. Returns the seconds that the scroll takes.
    static float setFocus(Node& layer, int tile, bool scroll);
    /// Null leaves the place empty.
    static void bindRoleInfo(Node& layer, const UnitRecord* commander, GameEffect::PanelStyle style);
    /// In these two a tag or a tile of -1 stands for none.
    static void bindMercInfo(Node& layer, int tag);
    static void bindTerrInfo(Node& layer, int tile, int tag);
    /// Marks the commanders who are hostile to the side, or those who are not.
    static void markCommamder(Node& layer, int side, bool hostile);

protected:
    /// Resumes a suspended battle, starts the deployment, or shows the map before the preparation (entry.cpp).
    void onEnterFinished() override;
};
