#include <algorithm>
#include <random>
#include <set>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/io/files.h"
#include "engine/io/store.h"
#include "logic/slot_format.h"
#include "trials.h"

namespace {

namespace fs = std::filesystem;

/// Every value of every slot, as the store reads them now.
std::map<int, std::string> slots() {
    using namespace slot_format;
    const engine::Store& store = engine::Store::getInstance();
    std::map<int, std::string> slots;
    for (int slot = kContinueSlot; slot <= kLastSlot; ++slot) {
        for (const char* suffix : kNumberKeys) slots[slot] += std::to_string(store.getInt(key(slot, suffix))) + '\n';
        for (const char* suffix : kTextKeys) slots[slot] += store.getString(key(slot, suffix)) + '\n';
    }
    return slots;
}

/// The slots that read as they were saved.
std::set<int> wholeSlots(const std::map<int, std::string>& saved) {
    std::set<int> whole;
    for (const auto& [slot, text] : slots()) {
        if (text == saved.at(slot)) whole.insert(slot);
    }
    return whole;
}

/// A store cut short, or with a few bytes changed, as a failing disk or a careless hand leaves it.
std::string damage(std::string text, bool cut, std::minstd_rand& random) {
    if (cut) return text.substr(0, random() % text.size());
    for (unsigned count = 1 + random() % 4; count > 0; --count) text[random() % text.size()] = char(random());
    return text;
}

/// Suspends a battle of stage 1, beside the game that led to it in the last slot, and saves a game of its own gold in
/// each slot between; returns what the store then holds.
std::string fillEverySlot(play::Driver& driver, const fs::path& file) {
    enterBattle(driver, 1);
    suspend(driver);
    for (int slot = kContinueSlot + 1; slot < kLastSlot; ++slot) {
        GameLogic::set_G(slot * 100);
        EXPECT_TRUE(GameLogic::saveGame(slot, false)) << slot;
    }
    return engine::readFile(file);
}

TEST(DamagedStore, GoesBackToTheLastSaveAndTheNextSaveKeepsEverySlot) {
    const support::TempDir folder;
    const fs::path file = folder.path() / "store.json";
    play::Driver driver({.storeFile = file});
    const std::string good = fillEverySlot(driver, file);
    ASSERT_EQ(engine::readFile(file.string() + ".bak"), good);
    engine::Store& store = engine::Store::getInstance();
    store.open(file);
    const std::map<int, std::string> saved = slots();

    std::minstd_rand random(1);
    int wentBack = 0;
    const int count = trials(1'200);
    for (int trial = 0; trial < count; ++trial) {
        SCOPED_TRACE(trial);
        const bool cut = trial % 2 == 0;
        store.open({});
        fs::remove(file.string() + ".damaged");
        folder.write("store.json", damage(good, cut, random));
        folder.write("store.json.bak", good);

        testing::internal::CaptureStderr();
        store.open(file);
        const std::string said = testing::internal::GetCapturedStderr();
        std::set<int> whole = wholeSlots(saved);
        if (fs::exists(file.string() + ".damaged")) {
            ++wentBack;
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
            EXPECT_EQ(whole.size(), saved.size());
        } else {
            // What is still one JSON object is read as it stands, and the slots judge their own texts.
            EXPECT_EQ(said, "");
            if (cut) {
                EXPECT_EQ(whole.size(), saved.size());
            }
        }

        const int slot = kContinueSlot + 1 + trial % 4;
        GameLogic::newGame(false, false);
        GameLogic::set_G(trial);
        ASSERT_TRUE(GameLogic::saveGame(slot, false));
        store.open(file);
        EXPECT_EQ(store.getInt(slot_format::key(slot, slot_format::kGold)), trial);
        std::set<int> kept = wholeSlots(saved);
        whole.erase(slot);
        kept.erase(slot);
        ASSERT_EQ(kept, whole) << "the save into slot " << slot << " keeps every other slot that was read whole";
    }
    EXPECT_GT(wentBack, count / 2);
}

TEST(FileSizeLimit, AGameSavedOverItFailsAsOnAFullDiskAndKeepsEverySlot) {
    const support::TempDir folder;
    const fs::path file = folder.path() / "store.json";
    play::Driver driver({.storeFile = file});
    const std::string good = fillEverySlot(driver, file);
    engine::Store& store = engine::Store::getInstance();
    store.open(file);
    const std::map<int, std::string> saved = slots();

    store.open({});
    const auto overTheLimit = [&] {
        const rlimit limit{.rlim_cur = good.size() / 2, .rlim_max = good.size() / 2};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        store.open(file);
        GameLogic::set_G(1);
        if (GameLogic::saveGame(kContinueSlot + 1, false)) _exit(1);
        _exit(wholeSlots(saved).size() == saved.size() ? 0 : 2);
    };
    EXPECT_EXIT(overTheLimit(), testing::ExitedWithCode(0), "store.json: File too large");
    EXPECT_EQ(engine::readFile(file), good);
    EXPECT_EQ(engine::readFile(file.string() + ".bak"), good);
}

}  // namespace
