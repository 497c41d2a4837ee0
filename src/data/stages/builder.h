#pragma once

#include <vector>

#include "logic/game_logic.h"

/// The words that stage scripts are written in. Every call files its records in GameLogic's stage tables at once.
namespace screenplay {

/// A commander's key in its stage.
enum class Key : int {};
/// The number of an event script in its stage.
enum class ScriptId : int {};

constexpr Key key(int number) {
    return Key{number};
}

constexpr ScriptId script(int number) {
    return ScriptId{number};
}

/// A character's record in the army, rather than its unit on the board.
struct InRoster {
    ROLE role;
};

/// The commander that a step or an event is about.
struct Who {
    Who(Key key) : type(REF_STAGE), num(static_cast<int>(key)) {}
    Who(ROLE role) : type(REF_ROLE), num(role) {}
    Who(InRoster record) : type(REF_ROSTER), num(record.role) {}

    UNIT_REF type;
    int num;
};

using Group = std::vector<Who>;

/// The keys from `first` to `last`, counting up or down.
Group keys(int first, int last);

/// A character who lacks the portrait shows the plain one.
enum FACE : int {
    FACE_PLAIN = 0,
    FACE_GLAD = 1,
    FACE_WOUNDED = 2,
    FACE_FIERCE = 3,
    FACE_TROUBLED = 4,
};

/// The two parties that the army marches in from stage 10 to stage 21. TEAM_NONE sits those stages out.
enum TEAM : int {
    TEAM_ELWIN = 0,
    TEAM_SHERRY = 1,
    TEAM_NONE = 2,
};

constexpr int kWolfHowl = 30;

struct Commander {
    ROLE role = ROLE_GENERIC;
    COMMANDERS num{};
    int lv = 1;
    int turn = 0;  ///< any but 0 hides it while the player deploys; only an `enter` step brings it to the battle
    int gid = 0;
    OBJECTIVE order = OBJECTIVE_ASSAULT;
    int target = 0;
};

/// A commander who has been filed, and can now be given orders, equipment and troops.
class Army {
public:
    Army(Key key, FACTION side, const Commander& commander);

    /// Holds the tile it starts on.
    Army& guards();
    Army& guards(int tile);
    Army& marchesTo(int tile);
    Army& troops(TROOPS type, int count);

    template <class... Items>
    Army& carries(Items... items) {
        (carry(items), ...);
        return *this;
    }

private:
    Army& aim(OBJECTIVE order, int tile);
    void carry(WEAPON weapon);
    void carry(ARMOR armor);
    void carry(ORNAMENT ornament);

    int key_;
    StageCmd& record_;
};

/// A run of steps, numbered from 1 in the order they are written.
class Script {
public:
    explicit Script(int base) : base_(base) {}

    /// Gives the next step this number, which leaves room for more steps before it. Only 1 to 99 are played.
    Script& at(int number);

    Script& enter(Who who);
    Script& enter(const Group& group);
    Script& leave(Who who);
    /// The troops stay, under the nearest commander of their side.
    Script& leaveAlone(Who who);
    Script& say(Who who, int line, FACE face = FACE_PLAIN);
    /// The speaker is shown by class only, and the view stays where it is.
    Script& sayUnseen(Key speaker, int line);

    Script& playBgm(int music);
    Script& playSound(int sound);
    /// The effect alone, on the character and its troops: nobody is harmed or moved.
    Script& showMagic(SPELL spell, ROLE caster, int tileIfAbsent = -1);
    Script& showMagicAt(SPELL spell, int tile);
    Script& markTile(int tile);
    Script& hollowTile(int tile);

    /// Takes the commander and its troops over to that side.
    Script& changeSide(Who who, FACTION side);
    Script& setOriginalSide(Who who, FACTION side);
    /// The commander goes on with the army when the stage is won.
    Script& recruit(Who who);
    Script& setTeam(Who who, TEAM team);
    Script& setRole(Who who, ROLE role);
    Script& setTile(InRoster who, int tile);
    Script& setOrder(const Group& group, OBJECTIVE order);
    Script& setTarget(Who who, int tile);
    /// Replaces what the commander holds, with no word to the player.
    Script& seize(Who who, WEAPON weapon);
    Script& seize(Who who, ORNAMENT ornament);

    /// To the commander if it has room and use for it, else to the army's inventory.
    Script& give(Who who, WEAPON weapon);
    Script& give(Who who, ARMOR armor);
    Script& give(Who who, ORNAMENT ornament);
    Script& goldBonus();

    Script& closeEvent(int event);
    Script& battleStart();
    Script& victory();
    Script& defeat();
    Script& nextStage();
    Script& ending();

private:
    Script& add(PROC_ACTION action, ProcStep step = {});
    Script& add(PROC_ACTION action, Who who, ProcStep step = {});
    Script& giveItem(Who who, ITEM_KIND kind, int item);

    int base_;
    int next_ = 1;
};

/// What an event waits for.
struct Condition {
    StageEvent event;
};

/// The two come within five tiles of each other.
Condition meets(ROLE one, ROLE other);
Condition reaches(Who who, int tile);
/// Is attacked with an enemy on a neighbouring tile.
Condition isAttacked(Who who);
Condition falls(Who who);
Condition turnBegins(int turn);
Condition enemyGone();
/// Every commander of the player's has left or fallen.
Condition playerGone();

class Stage {
public:
    explicit Stage(int number) : number_(number) {}

    Army ally(Key key, const Commander& commander) const;
    Army enemy(Key key, const Commander& commander) const;

    /// Plays on an empty board once the player has deployed, and must end with `battleStart`.
    Script opening() const;
    /// Plays when that turn begins. Turn 1 has no script.
    Script turn(int turn) const;
    Script script(ScriptId id) const;

    /// An event's id is the stage's number times 100, plus 1 to 99. The lowest id that holds fires first, and each
    /// fires once. Saved battles remember events by id. Returns the script that the event starts.
    Script event(int id, Condition condition, ScriptId starts) const;
    /// The event and script by which a commander and its troops leave the map from a tile.
    void exit(int id, Who who, int tile, ScriptId starts) const;

private:
    int number_;
};

}  // namespace screenplay
