/*
 * Polls the close-up for contacts and moves the counters on by a step. Contact is an overlap of
 * bounding boxes between named sprites, and the consequences are handed to `meet`, `strike` or
 * `rebound`. Tags make the outcome happen once: the panel's tag records that the units have met,
 * and a deciding missile is retagged as soon as it hits.
 */
#include "effects/close_up.h"
#include "effects/close_up/blows.h"
#include "engine/ui/text.h"
#include "logic/game_logic.h"
#include "logic/help.h"

namespace GameEffect {

using namespace engine;
using namespace closeUp;

namespace {

void countDown(const Node& panel, const Side& side) {
    auto* counter = panel.child<Text>(side.marks.counter);
    if (!counter) return;
    // One point a tick, so a loss of 12 takes 12 * 0.024 = 0.288 seconds. It stops at 0 even if
    // the tag is negative.
    const int shown = Help::stringToInt(counter->text());
    if (shown > 0 && shown > counter->tag()) counter->setText(std::to_string(shown - 1));
}

/// The panel's sprite of that name, if it touches the side's unit.
Sprite* touching(const Node& panel, const std::string& name, const Side& side) {
    auto* sprite = panel.child<Sprite>(name);
    const Sprite* unit = side.sprite(panel);
    return sprite && unit && sprite->boundingBox().intersects(unit->boundingBox()) ? sprite : nullptr;
}

/// A missile that does not decide the fight only nudges its victim. Renaming it lets the next of its name be found.
void glanceOff(const Node& panel, const std::string& kind, int number, const Side& victim) {
    Sprite* missile = touching(panel, kind + std::to_string(number), victim);
    if (!missile) return;
    // It also keeps this missile from nudging the victim again on the next tick.
    missile->setName(kind + "x");
    rebound(*missile, victim);
    victim.sprite(panel)->run(act::moveBy(0.05f, {-8 * victim.heading(), 0}));
}

void decide(Node& panel, const Decider& decider, const Side& victim, Blow blow) {
    Sprite* missile = touching(panel, decider.name, victim);
    if (!missile || missile->tag() != decider.tag) return;
    // The boxes overlap for several ticks, and without the new tag each would strike again.
    missile->setTag(decider.spentTag);
    // After a deciding arrow, touching bodies no longer count as a meeting, so the damage is not
    // taken twice.
    if (blow == Blow::Arrow) panel.setTag(kMet);
    // A blade that does no harm flies on instead of glancing off.
    if (blow != Blow::Blade && !victim.knockedOut && victim.damage <= 0) rebound(*missile, victim);
    strike(panel, victim, blow);
}

}  // namespace

void collisionDetection(Node* panel) {
    if (!panel || !panel->isVisible()) return;
    const Side attacker = Side::attacker();
    const Side defender = Side::defender();
    countDown(*panel, attacker);
    countDown(*panel, defender);

    if (panel->tag() == kApart && touching(*panel, attacker.spriteName(), defender)) {
        // Set first, so that the meeting is played once however long the units overlap.
        panel->setTag(kMet);
        meet(*panel);
    }
    // Arrows are tested against the defender alone, whereas thrown weapons can hit either side.
    if (GameLogic::getInstance()->fightRecord.way != 0) {
        glanceOff(*panel, "arrow", 0, defender);
        glanceOff(*panel, "arrow", 1, defender);
        decide(*panel, kDecidingArrow, defender, Blow::Arrow);
    } else {
        glanceOff(*panel, "toss", attacker.marks.firstWeapon, defender);
        glanceOff(*panel, "toss", defender.marks.firstWeapon, attacker);
        decide(*panel, attacker.marks.weapon, defender, Blow::Weapon);
        decide(*panel, defender.marks.weapon, attacker, Blow::Weapon);
    }
    decide(*panel, attacker.marks.blade, defender, Blow::Blade);
    decide(*panel, defender.marks.blade, attacker, Blow::Blade);
}

}  // namespace GameEffect
