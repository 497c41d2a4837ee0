/*
 * Checks which sound file, music file or scream a number selects, and when requested sounds and
 * shakes take place. The selection tests only compare returned values. The timing tests advance
 * the engine through wait() and read what has happened so far from the fixture, as file names in
 * sounds or as the position of layer.
 */
#include "effects/sound.h"

#include <map>

#include "logic/ids.h"
#include "support/engine_fixture.h"

using namespace GameEffect;
using support::wait;

using Sound = support::EngineFixture;

TEST_F(Sound, UnknownNumbersFallBack) {
    // One value below the range, zero, and kSoundCount itself must all give the same fallback
    // file.
    for (int sound : {-1, 0, kSoundCount}) EXPECT_EQ(getSound(sound), "sound/ban.ogg");
    EXPECT_EQ(getSound(SOUND_ARMAGEDDON), "sound/armageddon.ogg");
    EXPECT_EQ(getBGM(7), "sound/bgm7.ogg");
    for (int music : {0, 31}) EXPECT_EQ(getBGM(music), "sound/bgm30.ogg");
}

TEST_F(Sound, EveryKindScreamsWithItsOwnVoice) {
    // The pairs are inclusive ranges of unit numbers, so {30, 30} is the single number 30 and {40,
    // 42} covers three. Troops and classes are numbered separately, hence the two lists.
    struct Voice {
        SOUND scream;
        std::vector<std::pair<int, int>> troops, classes;
    };
    // clang-format off
    const Voice voices[] = {
        {SOUND_SCREAM_BEAST,       {{30, 30}, {32, 32}, {40, 42}, {44, 44}, {48, 48}, {55, 55}, {57, 59}},
                                   {{126, 127}, {130, 132}, {212, 214}}},
        {SOUND_SCREAM_COMMANDER,   {{49, 50}, {54, 54}},
                                   {{102, 103}, {106, 106}, {108, 109}, {111, 111}, {113, 113}, {118, 121}, {128, 128},
                                    {145, 146}, {180, 184}, {209, 211}}},
        {SOUND_SCREAM_DARK_BISHOP, {}, {{133, 133}, {139, 139}}},
        {SOUND_SCREAM_EMPEROR,     {}, {{134, 134}, {141, 141}, {143, 143}, {201, 201}, {208, 208}}},
        {SOUND_SCREAM_GHOST,       {{33, 34}, {52, 52}, {56, 56}}, {}},
        {SOUND_SCREAM_GIRL,        {{0, 0}, {45, 45}, {51, 51}, {53, 53}},
                                   {{140, 140}, {144, 144}, {160, 165}, {173, 179}, {202, 207}}},
        {SOUND_SCREAM_HERO,        {}, {{147, 153}, {166, 172}}},
        {SOUND_SCREAM_KNIGHT,      {}, {{135, 138}, {154, 159}, {186, 190}}},
        {SOUND_SCREAM_MONSTER,     {{13, 13}, {28, 29}, {35, 37}, {39, 39}, {46, 46}}, {{107, 107}, {115, 115}, {123, 123}}},
        {SOUND_SCREAM_LEGIONARY,   {{16, 27}}, {{104, 104}, {110, 110}, {191, 193}}},
        {SOUND_SCREAM_WOLF,        {{31, 31}, {38, 38}, {47, 47}}, {{122, 122}, {124, 124}}},
        {SOUND_SCREAM_WOMAN,       {{12, 12}, {43, 43}}, {{114, 114}, {116, 116}, {125, 125}, {129, 129}, {142, 142},
                                                          {194, 200}}},
    };
    // clang-format on
    std::map<std::pair<int, int>, SOUND> expected;
    // Each number of both ranks starts out as a soldier, and the table then overwrites the
    // exceptions. Troop 1 is in no range, so it must keep the soldier's scream.
    for (int num = 0; num <= 214; ++num) {
        expected[{num, RANK_TRP}] = expected[{num, RANK_CMD}] = SOUND_SCREAM_SOLDIER;
    }
    for (const Voice& voice : voices) {
        for (const auto& [rank, rows] : {std::pair{RANK_TRP, voice.troops}, {RANK_CMD, voice.classes}}) {
            for (const auto& [first, last] : rows) {
                for (int num = first; num <= last; ++num) expected[{num, rank}] = voice.scream;
            }
        }
    }
    for (const auto& [unit, scream] : expected) {
        EXPECT_EQ(getScream(unit.first, unit.second), scream) << unit.first << " of rank " << unit.second;
    }
}

TEST_F(Sound, RepeatsAndSequencesKeepTheirTimes) {
    // Three hits from 0.5 at intervals of 0.2 fall at 0.5, 0.7 and 0.9. The sequence starts at 1
    // and its delays add up: 1 + 0.2 = 1.2, then 1.2 + 0.3 = 1.5.
    playSound(SOUND_HIT, 0.5f, 3, 0.2f);
    playSoundSequence({{SOUND_GALE, 0.2f}, {SOUND_ROAR, 0.3f}}, 1);
    const std::vector<std::pair<float, SOUND>> expected{
        {0.5f, SOUND_HIT}, {0.7f, SOUND_HIT}, {0.9f, SOUND_HIT}, {1.2f, SOUND_GALE}, {1.5f, SOUND_ROAR}};
    float now = 0;
    for (const auto& [time, sound] : expected) {
        // Steps until something sounds, giving up at 2 seconds. The clock runs on between sounds,
        // so rounding adds up and the check below allows two and a half frames.
        for (sounds.clear(); sounds.empty() && now < 2; now += support::kFrame) wait();
        EXPECT_NEAR(now, time, 2.5f * support::kFrame);
        EXPECT_EQ(sounds, std::vector{getSound(sound)});
    }
}

TEST_F(Sound, OverlappingShakesLeaveTheNodeWhereItWas) {
    // Both shakes start at once. If either took the displaced position for its resting place, the
    // node would not come back to 0.
    screenVibrate(*layer, {{0.1f, 0.1f, 0.05f}, {0.1f, 0.1f, 0.05f}}, 0);
    wait(0.12f);
    EXPECT_LT(layer->position().y, -48);
    wait(0.3f);
    EXPECT_NEAR(layer->position().y, 0, 0.01f);
}
