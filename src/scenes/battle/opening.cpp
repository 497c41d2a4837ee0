/*
 * Plays the opening: slides that drop onto each other, a scripted battle of spells and close-ups,
 * and a strip of portraits that crosses the screen. Everything is scheduled ahead as actions on
 * the layer or the strip, and the length of the battle sequence decides when the portraits set
 * off. A tap and the closing timer both end in leaveOpening, which stops the layer's actions
 * before it changes the scene.
 */
#include "effects/animations.h"
#include "effects/close_up.h"
#include "effects/ending.h"
#include "effects/sound.h"
#include "effects/spells.h"
#include "effects/style.h"
#include "effects/widgets.h"
#include "engine/scene/caches.h"
#include "engine/scene/director.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"
#include "scenes/front/start_scene.h"

using namespace battle;

namespace {

// Counted from playOpening and independent of the battle's length. The portraits need 9.12 seconds
// after the battle, so a battle longer than 33.88 seconds would have them cut off.
constexpr float kOpeningSeconds = 43;

constexpr int kSlideCount = 14;
constexpr float kSlideInterval = 0.4f;
constexpr float kSlideDrop = 0.5f;
// Includes the slide's own drop. It has to outlast the interval and the next slide's drop, 0.4 +
// 0.5 = 0.9 seconds, or the slide would vanish before the next one covers it.
constexpr float kSlideStay = 1.2f;

constexpr float kFirstSpellAt = 5.6f;
constexpr float kSpellPause = 1.5f;
constexpr int kSpellPower = 6;
constexpr float kTauntSeconds = 2;
constexpr float kCloseUpSeconds = 2;

constexpr float kPortraitWidth = 320;
constexpr float kPortraitPassSeconds = 9.12f;
/// How long before they set off the portraits are put on their strip, out of sight.
constexpr float kPortraitLead = 1;
// Picture i is prepared at i times this interval. The last one should be due before the portraits
// are added, kPortraitLead ahead of their start.
constexpr float kPortraitDecodeInterval = 0.5f;

struct Duel {
    FightRecord record;
    int attackerTile;
    int defenderTile;
    // Rows that leave this out show an ordinary blow by the defender.
    bool defenderCritical = false;
};

// clang-format off
constexpr Duel kDuels[] = {
    {{CLASS_HERO,          RANK_CMD, TERRAIN_TEMPLE, 10, 0, CLASS_EMPEROR,              RANK_CMD, TERRAIN_TEMPLE,  8, 0, 0}, 387, 142},
    {{TROOP_MUSCULAR,      RANK_TRP, TERRAIN_LAVA,    0, 0, CLASS_DARK_BISHOP,          RANK_CMD, TERRAIN_LAVA,   40, 1, 0}, 356, 140},
    {{TROOP_LEGION_ARCHER, RANK_TRP, TERRAIN_RUIN,    0, 0, CLASS_DRAGON_MASTER_SHERRY, RANK_CMD, TERRAIN_PALACE, 10, 0, 1}, 173, 385},
    {{CLASS_DARK_PRINCE,   RANK_CMD, TERRAIN_RUIN,    5, 0, CLASS_ADMIRAL,              RANK_CMD, TERRAIN_RUIN,   10, 0, 0}, 205, 299, true},
};
// clang-format on

std::string slideFile(int number) {
    return "anime/design" + std::to_string(number) + ".jpg";
}

void addSlide(Node& layer, int number) {
    const engine::Size frame = GameEffect::getFrameSize();
    const std::string name = "design" + std::to_string(number);
    // Loads one slide ahead, so that the picture is at hand when its turn comes 0.4 seconds later.
    // The last slide has no successor.
    if (number < kSlideCount) engine::textureCache::prepare(slideFile(number + 1));
    Node& slide = *layer.add(engine::Sprite::fromFile(slideFile(number)),
                             {.name = name, .at = frame.center(), .z = kSlideZ + number});
    slide.run(act::sequence({act::delay(kSlideStay), act::removeSelf()}));
    // The first slide stands in place from the start, without a drop or a sound.
    if (number == 1) return;
    // One frame height above the centre is just out of sight. The higher z lets the slide fall
    // over its predecessor.
    slide.setPosition(frame.center() + Point{0, frame.height});
    slide.run(act::moveTo(kSlideDrop, frame.center()));
    GameEffect::playSound(SOUND_TURN_PAGE);
}

// The wait lasts for the spell's whole delay, so the next step of the sequence begins after the
// effect. The area is worked out when the sequence is built, not when the spell is cast.
engine::Action cast(Node& layer, int spell, int from, int onto, int radius) {
    const SpellCast cast{spell, from, kSpellPower, onto, diamond(GameEffect::getStageMapSize(layer), onto, radius)};
    return act::sequence({act::call([&layer, cast] { StageScene::castMagic(layer, cast, OP_IDLE, 0); }),
                          act::delay(GameEffect::getMagicDelay(spell).total())});
}

engine::Action taunt(Node& layer) {
    const auto speak = [&layer] {
        GameEffect::showDialog(layer, "Chaos.gif", "Chaos", "What's wrong? Is that all you got?");
    };
    // Takes kTauntSeconds of the sequence, then hides the panel without removing it.
    return act::sequence({act::call(speak), act::after(kTauntSeconds, [&layer] {
                              GameEffect::getDialogPanel(layer).setVisible(false);
                          })});
}

engine::Action duels(Node& layer) {
    std::vector<engine::Action> steps;
    for (const Duel& duel : kDuels) {
        steps.push_back(act::call([&layer, duel] {
            Node& panel = GameEffect::createBattleBackground(layer);
            // Empties the panel, so that each close-up starts without the nodes of whatever was
            // drawn there before.
            panel.removeAllChildren();
            // The record travels through shared state, because playFightEffect is not handed it.
            // It must be in place before the call.
            game().fightRecord = duel.record;
            GameEffect::playFightEffect(panel, duel.attackerTile, duel.defenderTile, true, duel.defenderCritical);
        }));
        // Fixed time per duel, so the four of them take 8 seconds.
        steps.push_back(act::delay(kCloseUpSeconds));
    }
    return act::sequence(std::move(steps));
}

/// The cast waits beside the screen, and passes through it after the delay. Their pictures are decoded meanwhile.
void addPortraits(Node& layer, float delay) {
    const engine::Size frame = GameEffect::getFrameSize();
    const float length = kPortraitWidth * GameEffect::kCharacterPictures;
    Node& strip = *layer.add(engine::Layout::create({length, frame.height}),
                             {.name = "anime", .at = Point{frame.width, 0}, .z = kPortraitStripZ});
    // One at a time, so that the decoding leaves the frames alone.
    for (int i = 1; i <= GameEffect::kCharacterPictures; ++i) {
        strip.run(act::after(static_cast<float>(i) * kPortraitDecodeInterval,
                             [i] { engine::textureCache::prepare(GameEffect::characterPictureFile(i)); }));
    }
    strip.run(act::after(delay - kPortraitLead, [&strip, frame] {
        for (int i = 1; i <= GameEffect::kCharacterPictures; ++i) {
            // Portraits stand at the middle of their slots: the first at 160, the second at 480.
            const Point at{kPortraitWidth * (static_cast<float>(i) - 0.5f), frame.height / 2};
            strip.add(GameEffect::createCharacterPicture(i),
                      {.name = "portrait" + std::to_string(i), .at = at, .scale = 0.6667f, .z = i});
        }
    }));
    // The strip starts at the right edge of the frame and stops when its own right end has reached
    // the left edge, so the last portrait is out of sight too.
    strip.run(act::sequence({act::delay(delay), act::moveTo(kPortraitPassSeconds, {-length, 0})}));
}

void leaveOpening(Node& layer) {
    // Without this the timer set by playOpening could still fire during the fade and replace the
    // scene a second time.
    layer.stopAllActions();
    game().titleMode = 1;
    engine::Director::getInstance().replaceScene(StartScene::createScene(),
                                                 engine::Transition::fade(1, engine::kWhite));
}

/// It brings a pane over the whole screen, so that no panel keeps the tap for itself.
void addPrompt(Node& layer) {
    Node* prompt = layer.add(engine::Text::bitmap("PUSH START BUTTON", GameEffect::kPromptFont),
                             {.name = "Skip", .at = layer.size().center(), .z = kPromptZ});
    GameEffect::doBlink(0.32f, prompt, 1, engine::kOpaque);
    const auto skip = [&layer](const engine::Touch&) {
        leaveOpening(layer);
        return true;
    };
    layer.add(engine::Layer::create(), {.z = kPromptZ})->setTouchListener({.began = skip});
}

}  // namespace

void StageScene::showSlides(Node& layer) {
    GameEffect::playBGM(MUSIC_OPENING, {.loop = false});
    addSlide(layer, 1);
    for (int number = 2; number <= kSlideCount; ++number) {
        // Slide 2 comes at 0.4 seconds and slide 14 at 5.2.
        const float start = static_cast<float>(number - 1) * kSlideInterval;
        layer.run(act::after(start, [&layer, number] { addSlide(layer, number); }));
    }
    addPrompt(layer);
}

void StageScene::playOpening(Node& layer) {
    const engine::Action battle = act::sequence({
        act::delay(kFirstSpellAt),
        cast(layer, SPELL_METEOR, 295, 140, 4),
        act::delay(kSpellPause),
        cast(layer, SPELL_THUNDER_STORM, 327, 171, 3),
        act::delay(kSpellPause),
        taunt(layer),
        cast(layer, SPELL_SPECTRAL_CLAW, 202, 328, 3),
        act::delay(kSpellPause),
        cast(layer, SPELL_BLACK_HOLE, 205, 299, 3),
        duels(layer),
    });
    layer.run(battle);
    // The portraits set off as the last duel ends. Steps added to the sequence above delay them by
    // themselves, but not the end of the opening.
    addPortraits(layer, static_cast<float>(battle.duration()));
    layer.run(act::after(kOpeningSeconds, [&layer] { leaveOpening(layer); }));
}
