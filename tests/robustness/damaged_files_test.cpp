#include <random>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "effects/widgets.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "engine/platform/audio.h"
#include "logic/slot_format.h"
#include "trials.h"

using play::Screen;

namespace {

/// Cuts the text short, scrambles a few bytes, drops a stretch, or (most often, as it gets furthest) changes numbers.
std::string damage(std::string text, std::minstd_rand& random) {
    constexpr const char* kDigits = "0123456789";
    constexpr std::array kNumbers{"0",   "1",   "2",   "-1",   "7",          "99",  "100",
                                  "150", "501", "769", "9999", "2147483647", "1e99"};
    if (text.empty()) return kNumbers[random() % kNumbers.size()];
    // Half of the damage goes to the start, where a file says how to read the rest.
    const auto somewhere = [&] { return random() % (random() % 2 ? text.size() : std::min<size_t>(text.size(), 600)); };
    const unsigned way = random() % 8;
    if (way == 0) return text.substr(0, random() % text.size());
    if (way == 1) return text.erase(somewhere(), random() % 200);
    for (unsigned count = 1 + random() % 4; count > 0; --count) {
        const size_t at = somewhere();
        if (way == 2) {
            text[at] = static_cast<char>(random());
        } else if (const size_t first = text.find_first_of(kDigits, at); first != std::string::npos) {
            text.replace(first, text.find_first_not_of(kDigits, first) - first, kNumbers[random() % kNumbers.size()]);
        }
    }
    return text;
}

/// Damages one of the slot's texts, half the time its units, or sets one of its numbers to something odd.
void damageSlot(int slot, std::minstd_rand& random) {
    using namespace slot_format;
    constexpr std::array kFigures{0, 1, -1, 26, 101, 10'001, 2'147'483'647, -2'147'483'647 - 1};
    engine::Store& store = engine::Store::getInstance();
    const unsigned way = random() % 4;
    if (way == 0) {
        const int figure = kFigures[random() % kFigures.size()];
        return store.setInt(key(slot, kNumberKeys[random() % kNumberKeys.size()]), figure);
    }
    const std::string text = key(slot, way == 1 ? kTextKeys[random() % kTextKeys.size()] : kUnits);
    store.setString(text, damage(store.getString(text), random));
}

/// Plays on from wherever a load has led: to the battle, and through one turn of it.
void playOn(play::Driver& driver) {
    if (GameLogic::get_TN() == 0) {
        driver.explore();
        driver.tap("sysMenu/ready");
    }
    if (driver.waitForPlayer()) passTurn(driver);
    engine::Director::getInstance().draw();
}

class DamagedFiles : public testing::Test {
protected:
    std::minstd_rand random{1};
    support::TempDir folder;
};

TEST_F(DamagedFiles, ASaveIsRefusedOrCanBePlayed) {
    const auto file = folder.path() / "store.json";
    {
        play::Driver driver({.storeFile = file});
        engine::Store::getInstance().setBool("playBattle", false);
        enterBattle(driver, 1);
        passTurn(driver);
        suspend(driver);
    }
    const std::string sound = engine::readFile(file);

    int loaded = 0;
    const int count = trials(300);
    for (int trial = 0; trial < count; ++trial) {
        SCOPED_TRACE(trial);
        const bool wholeFile = trial % 5 == 4;
        folder.write("store.json", wholeFile ? damage(sound, random) : sound);
        play::Driver driver({.storeFile = file});
        const int slot = trial % 3 ? kContinueSlot : kLastSlot;
        if (!wholeFile) damageSlot(slot, random);

        driver.load(slot);
        if (driver.screen() == Screen::Slots) continue;
        ++loaded;
        playOn(driver);
    }
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, count);
}

class DamagedAsset : public DamagedFiles, public testing::WithParamInterface<const char*> {
protected:
    // Only with a device are the sounds and tunes read and decoded.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::audio::open();
    }
    void TearDown() override { engine::audio::close(); }
};

// The game never ends for a damaged file: an error that escapes fails the trial. A stage whose map it cannot use is
// refused on the title, and the map named.
TEST_P(DamagedAsset, IsRefusedOrCanBePlayed) {
    namespace fs = std::filesystem;
    fs::copy(support::packDir(), folder.path(), fs::copy_options::recursive);
    const fs::path file = folder.path() / GetParam();
    const std::string sound = engine::readFile(file);
    for (int trial = 0; trial < trials(40); ++trial) {
        SCOPED_TRACE(trial);
        // The first time it is missing altogether, the second a FIFO takes its place, which would hold for ever a
        // reader that opened it.
        const bool unusable = trial < 2;
        fs::remove(file);
        if (trial == 1) {
            ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
        }
        if (!unusable) folder.write(GetParam(), damage(sound, random));
        play::Driver driver({.pack = folder.path()});
        engine::Store::getInstance().setBool("playBattle", false);
        driver.skipOpening();
        driver.tap("menu/Easy");
        if (driver.shows(GameEffect::kQuestionName)) {
            EXPECT_EQ(driver.screen(), Screen::Title);
            EXPECT_TRUE(engine::assets::missed().contains(GetParam()));
            continue;
        }
        driver.waitFor(Screen::Preparation);
        playOn(driver);
        if (unusable) {
            EXPECT_TRUE(engine::assets::missed().contains(GetParam()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pack, DamagedAsset,
                         testing::Values("map/Stage1-1.tmx", "map/Stage3-4.tmx", "map_units.plist", "dialog.plist",
                                         "fonts/konqa32.fnt", "fonts/default.ttf", "background.png",
                                         "anime/coverBG.jpg", "sound/bgm24.ogg", "sound/tinkle6.ogg"));

}  // namespace
