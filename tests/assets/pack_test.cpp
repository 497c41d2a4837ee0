// Everything that the code or a catalogue can name is in the pack and loads. The texts have a test of their own.

#include <cstdlib>
#include <iterator>
#include <sstream>

#include <gmock/gmock.h>

#include "effects/animations.h"
#include "effects/close_up.h"
#include "effects/ending.h"
#include "effects/sound.h"
#include "effects/style.h"
#include "engine/io/assets.h"
#include "engine/scene/caches.h"
#include "engine/scene/tile_map.h"
#include "logic/game_logic.h"
#include "support/engine_fixture.h"

using namespace engine;
using namespace GameEffect;

namespace {

// Names without their extension, which the test adds. The literals are joined into one text, so
// each line but the last must end in a space; without it "sliderThumb" and "cursor" would become
// one name.
constexpr const char* kPlainFrames =
    "frame frame2 frame4 frame11 tab tab2 board9335blue bg sliderTrack2 slider_bar_active_9patch sliderThumb "
    "cursor cursor_fight cursor_shoot cursor_cast star FR CR LR WR HR fight cast yes2 no2 "
    "order return save load battle hint home no next trade map turn gold music sound scale vibrate setting dialog "
    "showBattle ch sell check_box_normal check_box_normal_press check_box_normal_disable check_box_active "
    "check_box_active_disable add minus on off arrow arrow2 arrow3 arrow4 versus clear fail "
    "hollow hollow2 hollow3 hollow4 hollow5 hollow6 hollow7 T1 "
    "arrow5 cannonball sword axe staff spear moonBlade claw";

// These keep their extensions, since both kinds occur.
constexpr const char* kPlainPictures =
    "blue.png green.png red.png yellow.png blueviolet.png black.png "
    "anime/cover0.jpg anime/coverBG.jpg anime/coverBG2.jpg";

// clang-format off
constexpr Clip kEffects[] = {
    {"Heal",         14}, {"Dispel",       18}, {"Terror",      22}, {"Blind",       14}, {"Exorcism",     17},
    {"FireRain",     18}, {"Thunder",       5}, {"Blizzard",    23}, {"Storm",       20}, {"SpectralClaw", 15},
    {"Temblor",      15}, {"Meteor",       15}, {"BlackHole",    8}, {"Restraint",    1}, {"ThunderStorm", 16},
    {"Sleep",         1}, {"Mute",          1}, {"Seduce",       1}, {"Cure",         6}, {"ForceHeal",     9},
    {"ForceHeal2",    9}, {"HealMP",       11}, {"Bless",       11}, {"Beatitude",    8}, {"StoneSkin",    15},
    {"Teleport",      6}, {"HolyLight",     5}, {"Inferno",     16}, {"IceBlast",     9}, {"Tornado",      13},
    {"Armageddon1",  19}, {"Armageddon2",  12}, {"levelUp",      6}, {"block",        9}, {"hit1",          6},
    {"splatter",      8}, {"fist",          6}, {"Explosion",    7}, {"shine",       16}, {"flash",         5},
    {"charge",        9}, {"collide",       5}, {"collide2",     8}, {"collide3",     4}, {"spiral",        6},
    {"Spin",          4}, {"sickle",        6}, {"chargeBall",   4}, {"chargeBall2",  4}, {"shock_wave",    6},
    {"shock_wave2",   5}, {"dustLand",      5}, {"dust",         5}, {"dustJump",     5},
};
// clang-format on

std::vector<std::string> words(const char* text) {
    // Splits at any white space; the empty braces stand for the end of the stream.
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// The tests only ask for assets. The engine notes each one that it cannot load.
class Pack : public support::EngineFixture {
protected:
    // Runs after the body of each test, and before the base class takes the engine down. A test
    // therefore need not check its look-ups one by one, and a failure lists all the missing names
    // together.
    ~Pack() override { EXPECT_THAT(std::vector(assets::missed().begin(), assets::missed().end()), testing::IsEmpty()); }

    // Numbers start at 1 and have no leading zeros: "Etip" with a count of 7 asks for Etip1.png to
    // Etip7.png.
    static void loadSeries(const std::string& stem, int count, const char* extension) {
        for (int number = 1; number <= count; ++number) textureCache::get(stem + std::to_string(number) + extension);
    }

    /// `row` is of a class or of a troop type.
    void findUnitFrames(const auto& row, int rank) const {
        // The map shows a unit in two frames, one standing and one stepping.
        const auto [standing, stepping] = GameLogic::getMapUnitImg(row.xseq, row.yseq);
        frameCache::get(standing);
        frameCache::get(stepping);
        // Civilians have no category icon, so none is asked for.
        if (row.ctg != CTG_CIVILIAN) frameCache::get(GameLogic::getImgCTG(row.ctg));

        // The rank is part of the look-up because troops and commanders go through the same
        // function.
        const SpriteKey sprite = GameLogic::getNXN(row.num, rank);
        // A sprite without an animation record makes `at` throw, which fails the test as well.
        const AnimRecord& moves = game.animationData.at(sprite.key);
        // Collects the frames that a fight can show: the first, the fallen one and the attack from
        // a1 to a2. With a1 = 4, a2 = 6, ko = 7 and a toss, these are 1, 4, 5, 6 and 7; the set
        // drops the second 7.
        std::set frames{1, moves.ko};
        for (int frame = moves.a1; frame <= moves.a2; ++frame) frames.insert(frame);
        // A toss uses one more frame, the one right after the attack.
        if (moves.way == STYLE_TOSS) frames.insert(moves.a2 + 1);
        for (int frame : frames) frameCache::get(sprite.prefix + std::to_string(frame) + ".png");
    }

    static void findPortraits(int num, int role) {
        // Counted from 0, so there are five faces for each portrait.
        constexpr int kMoods = 4;
        // A real unit record is made so that the game's own rule picks the face from class and
        // role.
        const UnitRecord unit = GameLogic::createCMD(Record{{"num", num}, {"role", role}});
        for (int mood = 0; mood <= kMoods; ++mood) frameCache::get(GameLogic::getFace(unit, mood));
    }

    const GameLogic& game = *GameLogic::getInstance();
};

}  // namespace

TEST_F(Pack, HasEveryUnitAndItsPortraits) {
    initRes();
    for (const auto& [num, row] : game.troopData) findUnitFrames(row, RANK_TRP);
    for (const auto& [num, row] : game.cmdData) {
        findUnitFrames(row, RANK_CMD);
        findPortraits(num, ROLE_GENERIC);
    }
    // Named roles are tried with the hero class, while the loop above tries each class with the
    // generic role.
    for (const auto& [role, name] : game.roleNames) findPortraits(CLASS_HERO, role);
}

TEST_F(Pack, HasEveryIconAndScenery) {
    initRes();
    for (const std::string& name : words(kPlainFrames)) frameCache::get(name + ".png");
    for (int spell = 0; spell < kSpellCount; ++spell) frameCache::get(GameLogic::getSkillImg(spell));
    // Each kind has a table of its own, so an item number is only unique together with its kind.
    for (int kind : {KIND_WEAPON, KIND_ARMOR, KIND_ORNAMENT}) {
        for (const auto& [item, row] : GameLogic::getItemTable(kind))
            frameCache::get(GameLogic::getItemImg(item, kind));
    }
    for (int terrain = 0; terrain < kTerrainCount; ++terrain) {
        // Open ground has no picture of its own, but its battle background is still asked for
        // below, for both sides.
        if (terrain != TERRAIN_OPEN) frameCache::get(std::to_string(terrain) + ".gif");
        for (bool left : {true, false}) frameCache::get(getBackGround(terrain, left));
    }
}

// getAnimation loads the frames of a clip up to the count in the table, so a count that is too
// high shows up among the missed assets.
TEST_F(Pack, HasEveryEffect) {
    for (const Clip& effect : kEffects) getAnimation(effect);
}

TEST_F(Pack, HasEveryPictureAndMap) {
    for (const std::string& name : words(kPlainPictures)) textureCache::get(name);
    loadSeries("Etip", 7, ".png");
    loadSeries("tip", 4, ".png");
    loadSeries("anime/design", 14, ".jpg");
    loadSeries("anime/char", kCharacterPictures, ".jpg");
    loadSeries("anime/ending", kEndingPictures, ".jpg");
    // Starts at the opening's stage, so its map is covered along with those of the campaign.
    for (int stage = kOpeningStage; stage <= kLastStage; ++stage) {
        const auto map = TileMap::load(GameLogic::getMapName(stage));
        const StageInfo& info = GameLogic::getStageInfo(stage);
        // The size is stated twice, in the map file and in the stage catalogue, and the two must
        // agree. Comparing pairs shows both numbers in one failure.
        EXPECT_EQ(std::pair(map->columns(), map->rows()), std::pair(info.columns, info.rows)) << "stage " << stage;
    }
}

TEST_F(Pack, HasEveryFontWithAllOfAscii) {
    std::string ascii;
    // From the space, 32, to the tilde, 126: the 95 printable characters. The loop can count in a
    // char because it stops at 127, which still fits.
    for (char letter = ' '; letter <= '~'; ++letter) ascii += letter;
    for (const char* file : {kBannerFont, kCounterFont, kPromptFont}) {
        EXPECT_TRUE(Font::bitmap(file)->hasGlyphs(ascii)) << file;
    }
    // Outline fonts are opened at a size, here the one that the game uses.
    for (const char* file : {GameLogic::fontName, Font::kDefaultFile}) {
        EXPECT_TRUE(Font::outline(file, GameLogic::fontSize)->hasGlyphs(ascii)) << file;
    }
}

TEST_F(Pack, HasEverySoundAndTune) {
    // Without a device the files would not be decoded.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver must be chosen before this call, since SDL reads the variable when it starts its
    // audio.
    audio::open();
    for (int sound = 0; sound < kSoundCount; ++sound) audio::playEffect(getSound(sound));
    // Relies on the tunes being numbered without a gap from the opening to the ending.
    for (int music = MUSIC_OPENING; music <= MUSIC_ENDING; ++music) playBGM(music);
}
