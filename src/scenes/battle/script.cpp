/*
 * Plays a battle's script one step at a time. execProc takes a step off the back of procQueue, and
 * perform hands it to the code for its action. What comes back is either the seconds until
 * endOfStep is run or nothing, when the step finishes by another route. While procBusy is set no
 * further step starts. The queue and the flag live in game() rather than in the layer, so steps
 * that change the scene reset both.
 */
#include <optional>

#include "effects/banners.h"
#include "effects/ending.h"
#include "effects/overlays.h"
#include "effects/sound.h"
#include "effects/spells.h"
#include "engine/scene/director.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"
#include "scenes/front/record_scene.h"
#include "scenes/front/start_scene.h"

using namespace battle;

namespace {

/// How long a step lasts, or nothing when it sees to its own end.
using Duration = std::optional<float>;

constexpr Duration kEndsItself = std::nullopt;
// Zero is still a value, unlike kEndsItself, so execProc does schedule endOfStep for it.
constexpr float kAtOnce = 0;
constexpr float kEntranceSeconds = 0.48f;
constexpr float kDefeatSeconds = 9.6f;
constexpr float kVictorySeconds = 4.8f;
constexpr float kEndingDelay = 2;
/// Those who teleport in or out do so while the effect is still fading.
constexpr float kTeleportOverlap = 0.5f;

// The queue and the flag outlive the scene. Left as they are, old steps would stay queued and
// procBusy would keep execProc from starting any more.
void leaveFor(engine::Ref<engine::Scene> scene) {
    game().procQueue.clear();
    game().procBusy = false;
    engine::Director::getInstance().replaceScene(std::move(scene));
}

void returnToTitle() {
    game().opState = OP_IDLE;
    leaveFor(StartScene::createScene());
}

Duration enter(Node& layer, const ProcStep& step) {
    // A commander who is already there is not brought in twice, but the step takes its 0.48
    // seconds all the same.
    if (findCommander(step) == kNone) StageScene::initTeam(layer, step["num"], step["type"] == REF_STAGE, true);
    return kEntranceSeconds;
}

Duration leave(Node& layer, const ProcStep& step) {
    const int tag = findSubject(step);
    if (tag == kNone) return kAtOnce;
    if (GameLogic::isGidValid(tileOf(tag))) StageScene::setFocus(layer, tileOf(tag), true);
    StageScene::disappear(layer, tag, step["leaveTroop"] != 0);
    return kEntranceSeconds;
}

// The script's key is the roster's field name plus one closing character, which is cut off here: a
// key of five characters sets the field named by its first four.
void setRosterFields(const ProcStep& step) {
    for (auto& [rosterKey, commander] : game().roster) {
        if (commander["role"] != step["num"]) continue;
        for (const auto& [field, key] : game().matchEnum) {
            if (step.has(key)) commander.set(key.substr(0, key.size() - 1), step[key]);
        }
    }
}

/// Unlike Seduce, this is for good.
void defect(const Node& layer, int tag, int side) {
    // PROP_OFAC is the side that endPhase in statuses.cpp sends a seduced unit back to, so it has
    // to change along with the present side.
    changeSide(layer, tag, side);
    GameLogic::setPty(tag, PROP_OFAC, side);
    for (int troop : troopsOf(tag)) GameLogic::setPty(troop, PROP_OFAC, side);
}

Duration setFields(const Node& layer, const ProcStep& step) {
    // Comes before the search for a subject, so that the roster changes even when the commander is
    // not found.
    if (!isOneOf(step["type"], REF_STAGE, REF_ROLE)) setRosterFields(step);
    const int tag = findSubject(step);
    if (tag == kNone) return kAtOnce;
    for (const auto& [field, key] : game().matchEnum) {
        if (!step.has(key)) continue;
        GameLogic::setPty(tag, field, step[key]);
        // setPty writes the commander's own field; the troops and the side to return to need
        // defect.
        if (field == PROP_FAC) defect(layer, tag, step[key]);
    }
    return kBriefStep;
}

/// The step never ends, so that nothing plays after it.
Duration defeat(Node& layer) {
    GameEffect::playBGM(MUSIC_DEFEAT);
    GameEffect::gameOver(layer, true, kDefeatSeconds);
    layer.run(act::after(kDefeatSeconds, returnToTitle));
    return kEndsItself;
}

// Unlike defeat, this gives a length, so the script goes on after 4.8 seconds.
Duration victory(Node& layer) {
    GameEffect::playBGM(MUSIC_VICTORY);
    GameEffect::gameOver(layer, false, kVictorySeconds);
    return kVictorySeconds;
}

Duration markExit(const Node& layer, int tile) {
    // The tiles add up over the steps, and the whole set is marked again with the new one in it.
    game().evaTiles.insert(tile);
    GameEffect::markPos(mapOf(layer), GameEffect::Overlay::Deployment, game().evaTiles);
    return kBriefStep;
}

Duration giveItem(const ProcStep& step) {
    const int tag = findSubject(step);
    const int kind = step["itemType"];
    const int item = step["itemNum"];
    if (tag == kNone || !GameLogic::isAlive(tag) || !isOneOf(kind, KIND_WEAPON, KIND_ARMOR, KIND_ORNAMENT)) {
        return kAtOnce;
    }
    // The item goes to the inventory only when the commander cannot put it on. The tip is queued
    // in both cases.
    if (!GameLogic::tryEquip(tag, kind, item)) GameLogic::set_mis_data(GameLogic::getInventory(kind), item);
    game().msgQueue.push_front({TipMessage::kItems.at(kind), item});
    return kBriefStep;
}

Duration rewardRescues() {
    int bonus = 0;
    // Tags are taken to run without a gap: the count stops at the first one that is not a unit.
    for (int tag = kFirstTag; isUnit(tag); ++tag) {
        if (GameLogic::isAlive(tag) && GameLogic::isCivilian(tag)) bonus += GameLogic::goldBonus;
    }
    if (bonus > 0) {
        GameLogic::set_G(GameLogic::get_G() + bonus);
        game().msgQueue.push_front({TipMessage::kGold, bonus});
    }
    return kBriefStep;
}

Duration startBattle(Node& layer) {
    StageScene::initPlayerTeam(layer);
    GameLogic::set_TN(1);
    // procBusy stays set until this call-back clears it, which keeps the next step waiting for the
    // announcement.
    announceTurn(layer, [&layer] {
        focusLeader(layer);
        StageScene::updateFacade(layer);
        game().procBusy = false;
    });
    return kEndsItself;
}

Duration nextStage() {
    GameLogic::copyCurrentCommander();
    GameLogic::set_SN(GameLogic::get_SN() + 1);
    GameLogic::set_TN(0);
    game().battleOn = false;
    game().opState = OP_STAGE_WON;
    leaveFor(RecordScene::createScene());
    return kEndsItself;
}

Duration hollowTile(const Node& layer, int tile) {
    // A tile that is already in the set changes nothing, so the overlay is not drawn again.
    if (game().hollowTiles.insert(tile).second) GameEffect::markHollow(layer);
    return kAtOnce;
}

Duration showSpell(Node& layer, const ProcStep& step) {
    // A caster counts only if the step names a role, the character is found and its tile is valid.
    // The spell then shows on the caster's own tile, otherwise on the step's gid with no caster.
    int caster = isNamedRole(step["role"]) ? findCharacter(step["role"]) : kNone;
    if (caster != kNone && !GameLogic::isGidValid(tileOf(caster))) caster = kNone;
    const int target = caster == kNone ? step["gid"] : tileOf(caster);
    if (!GameLogic::isGidValid(target)) return kAtOnce;

    const int spell = step["magic"];
    StageScene::setFocus(layer, target, true);
    GameEffect::showMagic(layer, caster, spell, target, caster == kNone ? TileSet{} : GameLogic::troopPosByTag(caster));
    return GameEffect::getMagicDelay(spell).total() - (spell == SPELL_TELEPORT ? kTeleportOverlap : 0);
}

Duration playEnding(Node& layer) {
    StageScene::cleanupMap(layer);
    GameEffect::showEnding(layer, returnToTitle, kEndingDelay);
    return kEndsItself;
}

Duration perform(Node& layer, const ProcStep& step) {
    switch (step["action"]) {
        case PROC_ENTER: return enter(layer, step);
        case PROC_DIALOG: StageScene::showDialog(layer, step); return kEndsItself;
        case PROC_SET_FIELDS: return setFields(layer, step);
        case PROC_LEAVE: return leave(layer, step);
        case PROC_DEFEAT: return defeat(layer);
        case PROC_VICTORY: return victory(layer);
        case PROC_MARK_TILE: return markExit(layer, step["gid"]);
        case PROC_PLAY_BGM: GameEffect::playBGM(step["sn"]); return kBriefStep;
        case PROC_GIVE_ITEM: return giveItem(step);
        case PROC_GOLD_BONUS: return rewardRescues();
        case PROC_BATTLE_START: return startBattle(layer);
        case PROC_NEXT_STAGE: return nextStage();
        case PROC_LAST_WORDS: StageScene::showLastWords(layer, step["num"]); return kEndsItself;
        case PROC_PLAY_SOUND: GameEffect::playSound(step["sn"]); return kAtOnce;
        case PROC_CLOSE_EVENT: game().stageEvents[step["sn"]].set("done", 1); return kAtOnce;
        case PROC_HOLLOW_TILE: return hollowTile(layer, step["gid"]);
        case PROC_SHOW_MAGIC: return showSpell(layer, step);
        case PROC_ENDING: return playEnding(layer);
        default: return kAtOnce;
    }
}

}  // namespace

void StageScene::execProc(Node& layer) {
    if (game().procBusy || game().procQueue.empty()) return;
    // Set before perform, because leaveFor may clear it in there; set afterwards, it would stay on
    // in the next scene.
    game().procBusy = true;
    // Moved out and popped first, since perform may clear the queue and a reference into it would
    // dangle. Taking from the back means that the step pushed last plays first.
    const ProcStep step = std::move(game().procQueue.back());
    game().procQueue.pop_back();
    if (const Duration seconds = perform(layer, step)) layer.run(act::sequence({act::delay(*seconds), endOfStep()}));
}
