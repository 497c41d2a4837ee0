/*
 * Checks the helpers for rounding, clamping, parsing, random draws, merging, sorting and text
 * replacement on inputs where a slightly different rule would give another result.
 */
#include <cstdlib>

#include "field.h"

TEST(Help, RoundsHalvesUpAndTestsTheUpperBoundFirst) {
    // Adding a half and rounding down fits all five: -2.5 gives -2, but -2.51 gives -3.
    for (auto [number, rounded] : {std::pair{2.4999f, 2}, {2.5f, 3}, {-2.5f, -2}, {-2.51f, -3}, {-0.4f, 0}}) {
        EXPECT_EQ(Help::roundNumber(number), rounded) << number;
    }
    EXPECT_EQ(Help::trimNumber(-3, 95, 0), 0);
    // The bounds are crossed here, and the upper one, 3, wins.
    EXPECT_EQ(Help::trimNumber(5, 3, 4), 3);
    EXPECT_EQ(Help::stringToInt(" -12ab"), -12);
}

TEST(Help, TheWidestRangeGivesTheRawDraw) {
    srand48(7);
    const long first = lrand48(), second = lrand48(), third = lrand48();
    // The same seed replays the three draws just recorded, so each call below must use up exactly
    // one.
    Help::setRand(7);
    EXPECT_EQ(Help::getRand(0, Help::kRandMax), first);
    EXPECT_EQ(Help::getRand100(), second % 100);
    EXPECT_EQ(Help::getRand(3, 5), 3 + third % 3);
}

TEST(Help, ShufflesEveryIndexOnce) {
    EXPECT_THAT(Help::getRandList(5), testing::UnorderedElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(Help::getRandList(0), IsEmpty());
}

TEST(Help, MergesOnlyBetterScoresAndReversesTheirTies) {
    const ScoreList source{{5, 10}, {9, 11}, {9, 12}};
    ScoreList target;
    Help::mergeMap(target, source);
    EXPECT_EQ(target, source);
    target = {{5, 1}};
    // The source's 5 merely ties the best score held and is dropped; both nines join, the later
    // one first.
    Help::mergeMap(target, source);
    EXPECT_THAT(target, ElementsAre(Pair(5, 1), Pair(9, 12), Pair(9, 11)));
}

TEST(Help, SortsStablyAndReplacesOnce) {
    EXPECT_THAT(Help::sortMapByValue({{1, 30}, {2, 10}, {3, 30}}), ElementsAre(Pair(2, 10), Pair(1, 30), Pair(3, 30)));
    std::string text = "aaa";
    // Inserted text is not searched again, or the replacement would not end.
    EXPECT_EQ(Help::replace_all_distinct(text, "a", "aa"), "aaaaaa");
}
