/*
 * Plays the spell scripts on the stage map. showMagic() starts everything in one go and leaves the
 * timing to delayed actions; prepareMagic() walks the same script beforehand to load the sheets. A
 * Cast carries the map, caster, target and area to the helpers for pictures, sparks and
 * flourishes. Which tiles hold units or friends is settled at the moment of the cast, even for
 * pictures that start later.
 */
#include "effects/spells.h"

#include <cmath>

#include "effects/overlays.h"
#include "effects/spell_scripts.h"
#include "engine/scene/caches.h"
#include "logic/game_logic.h"
#include "logic/help.h"

namespace GameEffect {

using namespace engine;

namespace {

constexpr float kVibrationSeconds = 2;

constexpr int kStepsPerTurn = 200;
// A full circle over kStepsPerTurn: 2 * pi / 200. The two change together.
constexpr float kRadiansPerStep = 0.0314159f;
constexpr int kSpiralSteps = 3 * kStepsPerTurn;
constexpr float kSpiralRadius = 200;
// Over the 600 points of a flight the radius shrinks from 200 to about 18, so the sparks stop just
// short of the centre.
constexpr float kSpiralFactor = 0.996f;
constexpr float kSpiralSeconds = 2.16f;
constexpr Point kParked{-1000, -1000};

/// The seals' tags count down from the first, and start over long before they reach those of the units.
constexpr int kFirstSealTag = 32767;
// Tags run from 32767 down to 16384, then begin again at 32767.
constexpr int kSealTags = 16384;
constexpr int kSealZ = 5;
constexpr float kSealSeconds = 3;

// Holds references, one of them to the caller's area, so it is only good during showMagic().
// Delayed callbacks must not capture it.
struct Cast {
    Node& layer;
    TileMap& map;
    int caster;
    int target;
    const TileSet& area;
};

// A caster below kFirstTag has no faction to compare, so none of the tiles counts and kFriends
// pictures stay away.
bool isFriendOn(int tile, int caster) {
    if (caster < kFirstTag || GameLogic::isTileEpt(tile)) return false;
    return GameLogic::isTileThrough(GameLogic::pty(caster, PROP_FAC), GameLogic::prop(tile, PROP_FAC));
}

TileSet tilesFor(const Cast& cast, SpellPicture::Place place) {
    if (place == SpellPicture::kTarget) return {cast.target};
    TileSet tiles = cast.area;
    if (place == SpellPicture::kUnits) std::erase_if(tiles, GameLogic::isTileEpt);
    if (place == SpellPicture::kFriends) std::erase_if(tiles, [&](int tile) { return !isFriendOn(tile, cast.caster); });
    return tiles;
}

void showPicture(const Cast& cast, const SpellPicture& picture) {
    for (int tile : tilesFor(cast, picture.place)) {
        const Point at = convertTileToPostion(cast.map, tile) + picture.offset;
        // A fresh copy for each tile, since the loop below advances its start. Meteor's 7 repeats
        // run from 0.05 to 0.05 + 6 * 0.32 = 1.97.
        Staging staging = picture.staging;
        for (int i = 0; i < picture.count; ++i, staging.start += picture.interval) {
            runAnimationByPos(cast.map, at, picture.clip, staging);
        }
    }
}

Node* createSpark(TileMap& map, const SpellSparks& look) {
    const Staging staging{.scale = look.scale};
    if (!look.frame) return runAnimationByPos(map, kParked, look.clip, staging).get();
    // The sheet has to be in the cache before a frame is taken from it.
    frameCache::addSheet(std::string(look.clip.name) + ".plist");
    return map.add(Sprite::fromFrame(look.frame), {.scale = staging.scale, .z = staging.z});
}

void flySparks(const Cast& cast, const SpellSparks& look) {
    const Point centre = convertTileToPostion(cast.map, cast.target);
    for (const auto& [name, phase] : look.sparks) {
        // A spark still on the map from an earlier cast is found by name and flown again. It was
        // hidden at the end of that flight, hence the show() below.
        Node* spark = cast.map.child(name);
        if (!spark) spark = createSpark(cast.map, look);
        spark->setName(name);
        spark->setPosition(kParked);
        // The phase shifts both ends, so each path has 600 points. Phases 0 and 100 put two sparks
        // half a turn apart.
        auto path = getArchimedesPoint(centre, kSpiralRadius, kSpiralFactor, phase, phase + kSpiralSteps);
        spark->run(act::sequence({act::show(), act::catmullRomTo(kSpiralSeconds, std::move(path)), act::hide()}));
    }
}

constexpr std::array kBlasts{Clip{"Armageddon1", 19}, Clip{"Armageddon2", 12}};

std::string sealOf(int spell) {
    return Help::lookUp(GameLogic::getInstance()->magicData, spell).en;
}

void turnSeal(const Cast& cast, int spell) {
    Sprite* seal = prepareMagicTotem(cast.layer, cast.target, sealOf(spell));
    seal->setScale(0.5f);
    // Only the ground darkens: the seal and the units stay lit.
    getOverlay(cast.map, Overlay::Cover).setZ(kSealZ - 1);
    coverMap(cast.map);

    // Captures the map itself, not the Cast, which is gone by the time the seal has turned.
    const auto lightUp = [&map = cast.map] {
        hideRange(map, Overlay::Cover);
        getOverlay(map, Overlay::Cover).setZ(kCoverZ);
    };
    seal->run(act::sequence({act::rotateBy(kSealSeconds, 360), act::call(lightUp), act::removeSelf()}));
}

void unleashCataclysm(const Cast& cast) {
    cast.map.parent()->run(act::shakyGrid(3, 10, 10, 5));
    for (int tile : cast.area) {
        // One tile in three is spared.
        const size_t blast = Help::getRand100() % (kBlasts.size() + 1);
        // One of four starts, so that the blasts do not go off together: a draw of 7 gives 7 % 4 =
        // 3, or 0.96 s.
        const float start = static_cast<float>(Help::getRand100() % 4) * 0.32f;
        if (blast < kBlasts.size()) runAnimationByPos(cast.layer, tile, kBlasts[blast], {start, 0.64f});
    }
}

}  // namespace

// Has to name the sheets that showMagic() will use. A new flourish with pictures of its own needs
// a line here as well.
void prepareMagic(int spell) {
    const SpellScript& script = getSpellScript(spell);
    std::vector<std::string> sheets;
    for (const SpellPicture& picture : script.pictures) sheets.emplace_back(picture.clip.name);
    if (!script.sparks.sparks.empty()) sheets.emplace_back(script.sparks.clip.name);
    if (script.flourish == SpellScript::kSeal) sheets.push_back(sealOf(spell));
    if (script.flourish == SpellScript::kCataclysm) {
        for (const Clip& blast : kBlasts) sheets.emplace_back(blast.name);
    }
    for (const std::string& sheet : sheets) frameCache::preloadSheet(sheet + ".plist");
}

void showMagic(Node& layer, int casterTag, int spell, int targetTile, const TileSet& area) {
    const SpellScript& script = getSpellScript(spell);
    for (const SpellSound& cue : script.sounds) playSound(cue.sound, cue.start, cue.count, cue.interval);
    // Tests whether a time is set, not its value: 0.0 vibrates at once. Sounds and vibration come
    // before the map check, so they work without a map.
    if (script.vibration) doVibrate(*script.vibration, kVibrationSeconds);

    TileMap* map = getMap(layer);
    if (!map) return;
    const Cast cast{layer, *map, casterTag, targetTile, area};
    if (const auto& quake = script.quake) screenVibrate(*map, std::vector(quake->count, quake->shake), quake->start);
    if (script.flourish == SpellScript::kSeal) turnSeal(cast, spell);
    if (script.flourish == SpellScript::kCataclysm) unleashCataclysm(cast);
    flySparks(cast, script.sparks);
    for (const SpellPicture& picture : script.pictures) showPicture(cast, picture);
}

MagicDelay getMagicDelay(int spell) {
    return getSpellScript(spell).delay;
}

std::vector<Point> getArchimedesPoint(Point centre, float radius, float factor, int first, int last) {
    std::vector<Point> points;
    // Runs inward from the outer end: the first point, at step last, has the full radius, and
    // first itself is left out. Step 600 has angle 0 and lies straight above the centre. If last
    // is not above first, the result is empty.
    for (int step = last; step > first; --step, radius *= factor) {
        const float angle = static_cast<float>(step % kStepsPerTurn) * kRadiansPerStep;
        points.push_back(centre + Point{std::sin(angle), std::cos(angle)} * radius);
    }
    return points;
}

Sprite* prepareMagicTotem(Node& layer, int tile, const std::string& name) {
    TileMap* map = getMap(layer);
    if (!map) return nullptr;
    frameCache::addSheet(name + ".plist");
    // The counter gives successive seals different tags.
    const int tag = kFirstSealTag - GameLogic::getInstance()->effectCounter++ % kSealTags;
    return map->add(Sprite::fromFrame(name + "1.png"),
                    {.tag = tag, .at = convertTileToPostion(*map, tile), .z = kSealZ});
}

}  // namespace GameEffect
