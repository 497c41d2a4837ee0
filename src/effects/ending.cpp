/*
 * Plays the closing show on a layer: the cast fights in the battle panel while character pictures,
 * and then epilogue pictures, roll up the screen. showEnding sets the busy flags and starts three
 * separate sequences on the layer, one for the fights, one for the pictures and one that closes
 * the show after a fixed time. Only the shared timing constants keep them in step, so a
 * character's fights and the wait for the next picture both take 7.5 seconds. The credits, the
 * last word and the last picture are found again by name when they have to go.
 */
#include "effects/ending.h"

#include <array>

#include "effects/close_up.h"
#include "effects/settings.h"
#include "effects/sound.h"
#include "effects/stage_map.h"
#include "effects/style.h"
#include "effects/text.h"
#include "engine/platform/audio.h"
#include "engine/scene/caches.h"
#include "logic/game_logic.h"
#include "logic/help.h"

namespace GameEffect {

using namespace engine;

namespace {

// Also the number of appearances tried for each character, as replayFights gives each appearance
// one fight.
constexpr int kFightsPerCharacter = 3;
constexpr float kFightSeconds = 2.5f;
constexpr float kCharacterSeconds = kFightsPerCharacter * kFightSeconds;
constexpr float kEpilogueSeconds = 10;
constexpr float kFightVolume = 0.1f;
constexpr int kCastBoardSize = 32;

constexpr int kBackdropZ = 49;
constexpr int kPictureZ = 888;
constexpr int kLineZ = 889;

/// Where a character's name stands on the plate at the foot of the picture, right of the emblem, from the picture's
/// lower-left corner; how large, and how wide at most, it is there; and the gold of the picture's frame.
constexpr Point kPlateNameAt{300, 54};
constexpr float kPlateNameSize = 52;
constexpr float kPlateNameWidth = 300;
constexpr Color kPlateNameColor{248, 216, 80};

/// The epilogue's pictures whose leaving brings the credits, and the last word.
constexpr int kCreditsPicture = 12;
constexpr int kLastWordPicture = 14;

struct Line {
    const char* name;
    const char* text;
    float y;
};

constexpr std::array kCredits{
    Line{"endingText", "Farewell, faithful courier.", 240},
    Line{"endingText1", "Thank you for playing,", 192},
    Line{"endingText2", "and thank you for delivering.", 144},
};
// Shares its name with the first credit line, so the credits have to be removed before this is
// added.
constexpr Line kLastWord{"endingText", "Fin", 240};

/// The cast is filed by character, each in up to three classes, and stands on the tiles of those numbers.
int castKey(int character, int appearance) {
    // Character 2 in appearance 1 gets 22. Appearances 0 to 2 end in the digits 1 to 3, so two
    // characters never share a key.
    return 10 * character + appearance + 1;
}

std::string epilogueName(int number) {
    return "ending" + std::to_string(number);
}

std::string epilogueFile(int number) {
    return "anime/" + epilogueName(number) + ".jpg";
}

// Runs as the first step of replayFights, after the delay, so the battle's own units stay until
// then. They are cleared before the armies of the cast are set up from the copied stage data.
void assembleCast(Node& layer) {
    Node* backdrop =
        layer.add(Layout::create(getFrameSize(), kBackdropSkin), {.name = "BattleBackground2", .z = kBackdropZ});
    backdrop->setOpacity(0);
    backdrop->run(act::fadeTo(10, kOpaque));
    audio::setEffectsVolume(kFightVolume);

    GameLogic& game = *GameLogic::getInstance();
    GameLogic::copyStageData(kEndingCast);
    GameLogic::clearUnits();
    for (auto& [key, member] : game.stageCmds) {
        GameLogic::initArmy(kCastBoardSize, kCastBoardSize, game.terrain, key, member, game.stageTroops);
    }
}

void replayFight(Node& panel, int character, int appearance, int opponent) {
    GameLogic& game = *GameLogic::getInstance();
    // An appearance that the cast lacks falls back to 0. This is asked when the fight starts,
    // because the cast is not loaded yet while the sequence is being built.
    const int fighter = castKey(character, game.stageCmds.contains(castKey(character, appearance)) ? appearance : 0);
    game.fightRecord = {.a = GameLogic::prop(fighter, PROP_NUM),
                        .ta = TERRAIN_TEMPLE,
                        .da = 10,
                        .c = GameLogic::prop(opponent, PROP_NUM),
                        .tc = Help::getRand(TERRAIN_ROAD, TERRAIN_SHORE),
                        .dc = 8};
    // Two separate draws, so both sides, one or neither can land a critical hit.
    const bool fighterCritical = Help::getRand100() % 2 == 1;
    const bool opponentCritical = Help::getRand100() % 2 == 0;
    // The panel can still hold the nodes of the previous fight.
    panel.removeAllChildren();
    playFightEffect(panel, fighter, opponent, fighterCritical, opponentCritical);
}

Action replayFights(Node& layer) {
    std::vector steps{act::call([&layer] { assembleCast(layer); })};
    for (int character = 0; character < kCharacterPictures; ++character) {
        for (int appearance = 0; appearance < kFightsPerCharacter; ++appearance) {
            // Drawn while the sequence is built, not when the fight starts. The opponent has
            // appearance 0 and may be the fighter's own character.
            const int opponent = castKey(Help::getRand(0, kCharacterPictures - 1), 0);
            steps.push_back(act::call([&layer, character, appearance, opponent] {
                replayFight(createBattleBackground(layer), character, appearance, opponent);
            }));
            steps.push_back(act::delay(kFightSeconds));
        }
    }
    return act::sequence(std::move(steps));
}

void showLine(Node& layer, const Line& line) {
    const Size frame = getFrameSize();
    layer.add(fitted(Text::create(line.text, 48, kRed), frame.width),
              {.name = line.name, .at = Point{frame.center().x, line.y}, .z = kLineZ});
}

/// Adds the picture just below the screen.
Node& addPicture(Node& layer, const std::string& name, const Ref<Node>& picture) {
    // The position is that of the centre: a picture 600 high starts at -300, with its top edge on
    // the lower edge of the screen.
    const Point at{getFrameSize().center().x, -picture->size().height / 2};
    return *layer.add(picture, {.name = name, .at = at, .z = kPictureZ});
}

/// Each picture is decoded while the one before it rolls.
void rollCharacter(Node& layer, int number) {
    // The last character prepares the first epilogue picture, so the chain carries on into
    // rollEpilogue.
    textureCache::prepare(number < kCharacterPictures ? characterPictureFile(number + 1) : epilogueFile(1));
    Node& picture = addPicture(layer, "char" + std::to_string(number), createCharacterPicture(number));
    picture.setOpacity(191);
    // It climbs 1200 in 12 seconds, but the next picture starts after 7.5. By then this one has
    // climbed 750, so the two overlap in time.
    picture.run(act::sequence({act::moveBy(1.6f * kCharacterSeconds, {0, 1200}), act::removeSelf()}));
}

// Called once a picture has left, not when it enters. Picture 12 takes 15 seconds to pass and the
// next one starts after 10, so the credits appear 5 seconds into picture 13, and the last word 5
// seconds into picture 15.
void changeLinesAfter(Node& layer, int picture) {
    if (picture == kCreditsPicture) {
        for (const Line& line : kCredits) showLine(layer, line);
    } else if (picture == kLastWordPicture) {
        for (const Line& line : kCredits) layer.removeChild(line.name);
        showLine(layer, kLastWord);
    }
}

void rollEpilogue(Node& layer, int number) {
    constexpr float kSeconds = 1.5f * kEpilogueSeconds;
    const std::string name = epilogueName(number);
    if (number < kEndingPictures) textureCache::prepare(epilogueFile(number + 1));
    Node& picture = addPicture(layer, name, Sprite::fromFile(epilogueFile(number)));
    // The last picture stops in the middle and does not remove itself. closeEnding takes it away
    // by name.
    if (number == kEndingPictures) return picture.run(act::moveTo(kSeconds, getFrameSize().center()));
    // From just below the screen to just above it: in a frame 640 high, a picture of 600 goes from
    // -300 to 940.
    picture.run(act::sequence({act::moveBy(kSeconds, {0, picture.size().height + getFrameSize().height}),
                               act::call([&layer, number] { changeLinesAfter(layer, number); }), act::removeSelf()}));
}

// Starts one roll per interval without waiting for the roll to finish, so the whole takes count
// times interval: 15 epilogue pictures at 10 seconds make 150.
Action rollEach(Node& layer, void (*roll)(Node&, int), int count, float interval) {
    std::vector<Action> steps;
    for (int number = 1; number <= count; ++number) {
        steps.push_back(act::call([&layer, roll, number] { roll(layer, number); }));
        steps.push_back(act::delay(interval));
    }
    return act::sequence(std::move(steps));
}

Action rollPictures(Node& layer) {
    return act::sequence({act::call([] { playBGM(MUSIC_ENDING, {.release = true, .loop = false}); }),
                          rollEach(layer, rollCharacter, kCharacterPictures, kCharacterSeconds),
                          act::call([&layer] { createBattleBackground(layer).removeAllChildren(); }),
                          rollEach(layer, rollEpilogue, kEndingPictures, kEpilogueSeconds)});
}

// Runs before the caller's callback, which therefore finds uiBusy already cleared.
void closeEnding(Node& layer) {
    layer.removeChild(epilogueName(kEndingPictures));
    layer.removeChild(kLastWord.name);
    layer.removeChild(kCloseUpName);
    audio::setEffectsVolume(1);
    GameLogic::getInstance()->uiBusy = false;
    GameLogic::getInstance()->battleOn = false;
    settings::markEndingSeen();
}

}  // namespace

std::string characterPictureFile(int number) {
    return "anime/char" + std::to_string(number) + ".jpg";
}

Ref<ImageView> createCharacterPicture(int number) {
    const Ref<ImageView> picture = ImageView::fromFile(characterPictureFile(number));
    // Pictures count from 1 and roles from 0. A number outside the table makes at() throw.
    const int role = kPictureRoles.at(static_cast<size_t>(number - 1));
    picture->add(fitted(Text::create(getRoleName(role), kPlateNameSize, kPlateNameColor), kPlateNameWidth),
                 {.name = kPictureNameLabel, .at = kPlateNameAt});
    return picture;
}

void showEnding(Node& layer, std::function<void()> then, float delay) {
    GameLogic& game = *GameLogic::getInstance();
    // The callback is dropped here, not called later. As the flag is set before the delay begins,
    // a second call during the delay also ends here.
    if (game.uiBusy) return;
    game.uiBusy = true;
    game.battleOn = true;

    createBattleBackground(layer);
    // rollCharacter prepares only the picture after its own, so the first one is prepared here.
    textureCache::prepare(characterPictureFile(1));
    layer.run(act::sequence({act::delay(delay), replayFights(layer)}));
    layer.run(act::sequence({act::delay(delay), rollPictures(layer)}));
    // The close is timed, not chained to the rolls. The last epilogue picture starts 140 seconds
    // into the epilogue and comes to rest at 155, so kEndingSeconds has to cover 7.5 seconds for
    // each character picture plus 155. Check it again when pictures or timings change.
    layer.run(act::sequence(
        {act::after(delay + kEndingSeconds, [&layer] { closeEnding(layer); }), act::call(std::move(then))}));
}

}  // namespace GameEffect
