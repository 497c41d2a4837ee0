#include "effects/sound.h"

#include "logic/ids.h"
#include "support/engine_fixture.h"

using namespace GameEffect;
using support::wait;

using Sound = support::EngineFixture;

TEST_F(Sound, UnknownNumbersFallBack) {
    for (int sound : {-1, 0, kSoundCount}) EXPECT_EQ(getSound(sound), "sound/ban.ogg");
    EXPECT_EQ(getSound(SOUND_ARMAGEDDON), "sound/armageddon.ogg");
    EXPECT_EQ(getBGM(7), "sound/bgm7.ogg");
    for (int music : {0, 31}) EXPECT_EQ(getBGM(music), "sound/bgm30.ogg");
}

TEST_F(Sound, AScreamDependsOnTheRank) {
    EXPECT_EQ(getScream(TROOP_CIVILIAN, RANK_TRP), SOUND_SCREAM_GIRL);
    EXPECT_EQ(getScream(TROOP_CIVILIAN, RANK_CMD), SOUND_SCREAM_SOLDIER);
    EXPECT_EQ(getScream(TROOP_ROYAL_GUARD, RANK_TRP), SOUND_SCREAM_LEGIONARY);
    EXPECT_EQ(getScream(CLASS_PRESBYTER_AARON, RANK_CMD), SOUND_SCREAM_COMMANDER);
    EXPECT_EQ(getScream(CLASS_PALADIN_AARON, RANK_CMD), SOUND_SCREAM_SOLDIER);
}

TEST_F(Sound, RepeatsAndSequencesKeepTheirTimes) {
    playSound(SOUND_HIT, 0.5f, 3, 0.2f);
    playSoundSequence({{SOUND_GALE, 0.2f}, {SOUND_ROAR, 0.3f}}, 1);
    const std::vector<std::pair<float, SOUND>> expected{
        {0.5f, SOUND_HIT}, {0.7f, SOUND_HIT}, {0.9f, SOUND_HIT}, {1.2f, SOUND_GALE}, {1.5f, SOUND_ROAR}};
    float now = 0;
    for (const auto& [time, sound] : expected) {
        for (sounds.clear(); sounds.empty() && now < 2; now += support::kFrame) wait();
        EXPECT_NEAR(now, time, 2.5f * support::kFrame);
        EXPECT_EQ(sounds, std::vector{getSound(sound)});
    }
}

TEST_F(Sound, OverlappingShakesLeaveTheNodeWhereItWas) {
    screenVibrate(*layer, {{0.1f, 0.1f, 0.05f}, {0.1f, 0.1f, 0.05f}}, 0);
    wait(0.12f);
    EXPECT_LT(layer->position().y, -48);
    wait(0.3f);
    EXPECT_NEAR(layer->position().y, 0, 0.01f);
}
