/*
 * Offers the small language in which stages are written and turns its calls into table entries of
 * the game singleton. Army writes a commander's record and troops, Script writes numbered steps
 * one after another, and the condition functions build events that start a script. A Stage hands
 * out these builders with its own number worked into the step ids. Entries are written as the
 * calls are made, with no final commit, and the order of calls sets the order of the step numbers.
 */
#include "data/stages/builder.h"

#include <utility>

namespace screenplay {
namespace {

// The ids of a stage's steps: stage * span + turn or script * kStepsPerScript + the step's number.
constexpr int kTurnScriptSpan = 10000;
// Keeps event scripts clear of turn scripts: the last turn step of stage 25 is 259999, while the
// event scripts of stage 1 start at 1000000.
constexpr int kEventScriptSpan = 1000000;
// Leaves room for steps 0 to 99; step 100 of turn 2 would take the id of step 0 of turn 3. In the
// same way a stage has room for turns 0 to 99.
constexpr int kStepsPerScript = 100;

constexpr int kTalkingDistance = 5;
constexpr int kNoCaster = -1;

GameLogic& game() {
    return *GameLogic::getInstance();
}

Record naming(Who who, Record record = {}) {
    record.set("type", who.type);
    record.set("num", who.num);
    return record;
}

Condition when(EVENT_COND condition, StageEvent event = {}) {
    event.set("action", condition);
    return {std::move(event)};
}

}  // namespace

Group keys(int first, int last) {
    Group group;
    const int step = first <= last ? 1 : -1;
    // Both ends are included and the count may run down: keys(3, 5) gives 3, 4, 5 and keys(5, 3)
    // gives 5, 4, 3. The test is != because the direction varies; equal ends give one key.
    for (int number = first; number != last + step; number += step) group.emplace_back(key(number));
    return group;
}

// The initialiser of record_ reads key_, so key_ has to be declared first in the class. A second
// Army with the same key sets the record afresh, but troops already added under that key remain.
Army::Army(Key key, FACTION side, const Commander& commander)
    : key_(static_cast<int>(key)), record_(game().stageCmds[key_]) {
    record_ = {{"role", commander.role}, {"num", commander.num}, {"lv", commander.lv},
               {"turn", commander.turn}, {"gid", commander.gid}, {"fac", side},
               {"wp", ITEM_NONE},        {"ar", ITEM_NONE},      {"om", ITEM_NONE}};
    aim(commander.order, commander.target);
}

// Takes the tile the constructor stored as "gid", so the commander guards the place where it
// starts.
Army& Army::guards() {
    return guards(record_["gid"]);
}

Army& Army::guards(int tile) {
    return aim(OBJECTIVE_GUARD, tile);
}

Army& Army::marchesTo(int tile) {
    return aim(OBJECTIVE_MARCH, tile);
}

Army& Army::troops(TROOPS type, int count) {
    // Adds one entry per troop: a count of 3 gives three entries under the same key, 0 or less
    // gives none. Repeated calls add up.
    for (int i = 0; i < count; ++i) game().stageTroops.emplace(key_, StageTroop{{"num", type}});
    return *this;
}

Army& Army::aim(OBJECTIVE order, int tile) {
    record_.set("order", order);
    record_.set("target", tile);
    return *this;
}

void Army::carry(WEAPON weapon) {
    record_.set("wp", weapon);
}

void Army::carry(ARMOR armor) {
    record_.set("ar", armor);
}

void Army::carry(ORNAMENT ornament) {
    record_.set("om", ornament);
}

// The next step gets this number and later ones count on from it. Going back to a used number
// overwrites the step stored there.
Script& Script::at(int number) {
    next_ = number;
    return *this;
}

Script& Script::enter(Who who) {
    return add(PROC_ENTER, who);
}

Script& Script::enter(const Group& group) {
    // Each member takes a step number of its own out of the script's hundred.
    for (const Who who : group) enter(who);
    return *this;
}

Script& Script::leave(Who who) {
    return add(PROC_LEAVE, who);
}

Script& Script::leaveAlone(Who who) {
    return add(PROC_LEAVE, who, {{"leaveTroop", 1}});
}

Script& Script::say(Who who, int line, FACE face) {
    ProcStep step{{"dialog", line}};
    if (face != FACE_PLAIN) step.set("face", face);
    return add(PROC_DIALOG, who, std::move(step));
}

Script& Script::sayUnseen(Key speaker, int line) {
    return add(PROC_DIALOG, speaker, {{"dialog", line}, {"init", 1}});
}

Script& Script::playBgm(int music) {
    return add(PROC_PLAY_BGM, {{"sn", music}});
}

Script& Script::playSound(int sound) {
    return add(PROC_PLAY_SOUND, {{"sn", sound}});
}

Script& Script::showMagic(SPELL spell, ROLE caster, int tileIfAbsent) {
    return add(PROC_SHOW_MAGIC, {{"magic", spell}, {"role", caster}, {"gid", tileIfAbsent}});
}

Script& Script::showMagicAt(SPELL spell, int tile) {
    // No role casts here, so -1 fills the role and the tile gives the place.
    return add(PROC_SHOW_MAGIC, {{"magic", spell}, {"role", kNoCaster}, {"gid", tile}});
}

Script& Script::markTile(int tile) {
    return add(PROC_MARK_TILE, {{"gid", tile}});
}

Script& Script::hollowTile(int tile) {
    return add(PROC_HOLLOW_TILE, {{"gid", tile}});
}

Script& Script::changeSide(Who who, FACTION side) {
    // Keys ending in an underscore, here and in the setters below, are those of kFieldKeys; Army's
    // records use names without it.
    return add(PROC_SET_FIELDS, who, {{"fac_", side}});
}

Script& Script::setOriginalSide(Who who, FACTION side) {
    return add(PROC_SET_FIELDS, who, {{"ofac_", side}});
}

Script& Script::recruit(Who who) {
    // Sets "ofac_" alone; this step leaves "fac_" as it was, which is changeSide's field.
    return setOriginalSide(who, FACTION_PLAYER);
}

Script& Script::setTeam(Who who, TEAM team) {
    return add(PROC_SET_FIELDS, who, {{"team_", team}});
}

Script& Script::setRole(Who who, ROLE role) {
    return add(PROC_SET_FIELDS, who, {{"role_", role}});
}

Script& Script::setTile(InRoster who, int tile) {
    return add(PROC_SET_FIELDS, who, {{"gid_", tile}});
}

Script& Script::setOrder(const Group& group, OBJECTIVE order) {
    // Changes the order without its target, unlike Army::aim, which sets both; setTarget handles
    // the tile.
    for (const Who who : group) add(PROC_SET_FIELDS, who, {{"order_", order}});
    return *this;
}

Script& Script::setTarget(Who who, int tile) {
    return add(PROC_SET_FIELDS, who, {{"target_", tile}});
}

Script& Script::seize(Who who, WEAPON weapon) {
    // Writes the equipment slot as a field, where give() makes a PROC_GIVE_ITEM step with kind and
    // number.
    return add(PROC_SET_FIELDS, who, {{"wp_", weapon}});
}

Script& Script::seize(Who who, ORNAMENT ornament) {
    return add(PROC_SET_FIELDS, who, {{"om_", ornament}});
}

Script& Script::give(Who who, WEAPON weapon) {
    return giveItem(who, KIND_WEAPON, weapon);
}

Script& Script::give(Who who, ARMOR armor) {
    return giveItem(who, KIND_ARMOR, armor);
}

Script& Script::give(Who who, ORNAMENT ornament) {
    return giveItem(who, KIND_ORNAMENT, ornament);
}

Script& Script::goldBonus() {
    return add(PROC_GOLD_BONUS);
}

Script& Script::closeEvent(int event) {
    return add(PROC_CLOSE_EVENT, {{"sn", event}});
}

Script& Script::battleStart() {
    return add(PROC_BATTLE_START);
}

Script& Script::victory() {
    return add(PROC_VICTORY);
}

Script& Script::defeat() {
    return add(PROC_DEFEAT);
}

Script& Script::nextStage() {
    return add(PROC_NEXT_STAGE);
}

Script& Script::ending() {
    return add(PROC_ENDING);
}

Script& Script::add(PROC_ACTION action, ProcStep step) {
    step.set("action", action);
    game().stageProcs[base_ + next_++] = std::move(step);
    return *this;
}

Script& Script::add(PROC_ACTION action, Who who, ProcStep step) {
    return add(action, naming(who, std::move(step)));
}

Script& Script::giveItem(Who who, ITEM_KIND kind, int item) {
    return add(PROC_GIVE_ITEM, who, {{"itemType", kind}, {"itemNum", item}});
}

Condition meets(ROLE one, ROLE other) {
    return when(EV_NEAR, {{"role1", one}, {"role2", other}, {"dis", kTalkingDistance}});
}

Condition reaches(Who who, int tile) {
    return when(EV_REACH, naming(who, {{"gid", tile}}));
}

Condition isAttacked(Who who) {
    return when(EV_ATTACKED, naming(who));
}

Condition falls(Who who) {
    return when(EV_DEFEATED, naming(who));
}

Condition turnBegins(int turn) {
    return when(EV_TURN, {{"turn", turn}});
}

Condition enemyGone() {
    return when(EV_ENEMY_GONE);
}

Condition playerGone() {
    return when(EV_PLAYER_GONE);
}

Army Stage::ally(Key key, const Commander& commander) const {
    return {key, FACTION_ALLY, commander};
}

Army Stage::enemy(Key key, const Commander& commander) const {
    return {key, FACTION_ENEMY, commander};
}

Script Stage::opening() const {
    return turn(0);
}

Script Stage::turn(int turn) const {
    // Stage 3, turn 2 gives base 30200, so its step 4 is stored under 30204.
    return Script(number_ * kTurnScriptSpan + turn * kStepsPerScript);
}

Script Stage::script(ScriptId id) const {
    return Script(number_ * kEventScriptSpan + static_cast<int>(id) * kStepsPerScript);
}

Script Stage::event(int id, Condition condition, ScriptId starts) const {
    // The script id in "sn" ties the event to the Script returned below, to which the caller adds
    // the steps. The event's own id is stored as given, without the stage number.
    condition.event.set("sn", static_cast<int>(starts));
    condition.event.set("done", 0);
    game().stageEvents.emplace(id, std::move(condition.event));
    return script(starts);
}

void Stage::exit(int id, Who who, int tile, ScriptId starts) const {
    // The leave step comes first in the started script. Nothing is returned to chain on, so
    // further steps need script(starts) and at() set past this one.
    event(id, reaches(who, tile), starts).leave(who);
}

}  // namespace screenplay
