/*
 * Exercises the key-value store against real files: saving, recovery from damage, refusal of what
 * cannot be read, and sharing between processes. Setters change values in memory, flush() hands a
 * copy to the writer and returns its number, and finish() waits and tells whether the writing
 * succeeded. Beside the store's file lie a lock, a ".bak" copy of the last save and ".tmp" files
 * used while writing. Opening an empty path lets go of the current file, which a test must do
 * before another process can open it. The store is a single shared object, so each test opens it
 * in a folder of its own.
 */
#include "engine/io/store.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "support/paths.h"

using engine::Store;
using testing::HasSubstr;

namespace {

// Used as both user and group by the test that must give up root's rights.
constexpr uid_t kNobody = 65534;

class StoreTest : public testing::Test {
protected:
    StoreTest() { store.open(file); }
    // Runs before the members are destroyed, so the store lets go of its file while the folder
    // still exists.
    ~StoreTest() override { store.open({}); }
    std::string opened();

    support::TempDir folder;
    // Nobody creates "data" for the tests that simply save, so the store has to make it.
    std::filesystem::path file = folder.path() / "data" / "store.json";
    Store& store = Store::getInstance();
};

TEST_F(StoreTest, KeepsEachTypeAcrossRunsButOnlyWhatWasFlushed) {
    store.setInt("int", -7);
    store.setFloat("float", 2.09f);
    store.setFloat("whole float", 1);
    store.setBool("bool", true);
    store.setString("text", "\"存档\"\n");
    store.flush();
    // Comes after the flush and must be lost on reopening. No finish() stands between the two, so
    // open() has to see the flushed copy through to the file before reading it.
    store.setInt("int", 8);

    store.open(file);
    EXPECT_EQ(store.getInt("int"), -7);
    EXPECT_EQ(store.getFloat("float"), 2.09f);
    EXPECT_EQ(store.getFloat("whole float"), 1);
    EXPECT_TRUE(store.getBool("bool"));
    EXPECT_EQ(store.getString("text"), "\"存档\"\n");
    // A value of another type counts as absent, so the caller's default is returned.
    EXPECT_EQ(store.getInt("text", 3), 3);
    EXPECT_EQ(store.getInt("absent", 4), 4);
}

TEST_F(StoreTest, AFailedWriteSaysSoAndLeavesTheOldFile) {
    store.setInt("gold", 1);
    store.flush();
    ASSERT_TRUE(store.finish());
    const std::string before = engine::readFile(file);
    // A folder under the temporary file's name makes the write fail. It is created after the store
    // was opened, because opening clears that name.
    std::filesystem::create_directory(file.string() + ".tmp");

    store.setInt("gold", 2);
    store.setInt("new", 3);
    // Capture starts ahead of the flush, since the writer may report the failure at any moment
    // after it.
    testing::internal::CaptureStderr();
    const long copy = store.flush();
    EXPECT_FALSE(store.finish());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("store.json"));
    EXPECT_EQ(store.written(copy), false);
    EXPECT_EQ(engine::readFile(file), before);

    // Reverting goes back to the last value that was written: 1 for "gold", and no value at all
    // for "new".
    store.revert("gold");
    store.revert("new");
    EXPECT_EQ(store.getInt("gold"), 1);
    EXPECT_EQ(store.getInt("new", -1), -1);
}

TEST_F(StoreTest, TheNewestCopyIsWrittenAndMakesGoodAnOlderOneThatFailed) {
    std::filesystem::create_directories(file.string() + ".tmp");
    store.setInt("gold", 1);
    testing::internal::CaptureStderr();
    const long failed = store.flush();
    EXPECT_FALSE(store.finish());
    testing::internal::GetCapturedStderr();

    std::filesystem::remove(file.string() + ".tmp");
    long last = 0;
    // Flushes 49 copies without waiting. The writer may pass over some of them, as each copy holds
    // the whole store and only the last must reach the file.
    for (int gold = 2; gold <= 50; ++gold) {
        store.setInt("gold", gold);
        last = store.flush();
    }
    EXPECT_TRUE(store.finish());
    // The copy that failed now counts as written, because a newer one containing its changes has
    // been.
    EXPECT_EQ(store.written(failed), true);
    EXPECT_EQ(store.written(last), true);
    store.open(file);
    EXPECT_EQ(store.getInt("gold"), 50);
}

TEST_F(StoreTest, AForkedChildHasTheFileWrittenAndAWriterOfItsOwn) {
    store.setInt("gold", 1);
    store.flush();
    const auto child = [&] {
        // The parent flushed without waiting, so the fork itself must have let the write finish.
        // The text searched for depends on the spaces the writer puts around the colon.
        if (store.getInt("gold") != 1 || engine::readFile(file).find("\"gold\" : 1") == std::string::npos) _exit(2);
        store.setInt("gold", 2);
        store.flush();
        // _exit skips the exit handlers inherited from the parent. Code 2 means the parent's value
        // was not found, and 1 that the child's own save failed.
        _exit(store.finish() ? 0 : 1);
    };
    EXPECT_EXIT(child(), testing::ExitedWithCode(0), "");
    // The parent still has 1 in memory, so reading the child's 2 takes a fresh open.
    store.open(file);
    EXPECT_EQ(store.getInt("gold"), 2);
}

/// What the store said on stderr as it opened the file.
std::string StoreTest::opened() {
    testing::internal::CaptureStderr();
    store.open(file);
    return testing::internal::GetCapturedStderr();
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheCopyOfTheLastSaveReadInstead) {
    store.setInt("gold", 1);
    store.setString("SAVE2UNITS", "{\"0\": 1}");
    store.flush();
    ASSERT_TRUE(store.finish());
    const std::string good = engine::readFile(file);

    // Files set aside earlier are kept, so each round takes the next free number. The damage
    // ranges from an empty or halved file to a repeated key, text after the end, a list in place
    // of an object and very deep nesting.
    const std::pair<std::string, std::string> cases[] = {
        {"", ".damaged"},
        {good.substr(0, good.size() / 2), ".damaged2"},
        {"{\"gold\": 1, \"gold\": 2}", ".damaged3"},
        {good + "}", ".damaged4"},
        {"[1]", ".damaged5"},
        {std::string(5000, '['), ".damaged6"},
        // Whole but for its size, which no store the game writes comes near.
        {"{\"gold\": 2}" + std::string(Store::kLargestFile, ' '), ".damaged7"},
    };
    int added = 0;
    for (const auto& [damage, suffix] : cases) {
        // Cuts the text short, because the last case is larger than the largest file allowed.
        SCOPED_TRACE(damage.substr(0, 40));
        folder.write("data/store.json", damage);
        const std::string said = opened();
        EXPECT_THAT(said, HasSubstr(file.string() + suffix));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_EQ(engine::readFile(file.string() + suffix), damage);
        EXPECT_EQ(store.getInt("gold"), 1);
        EXPECT_EQ(store.getString("SAVE2UNITS"), "{\"0\": 1}");

        // The next save holds all that the copy held, and the new value.
        store.setInt("added", ++added);
        store.flush();
        ASSERT_TRUE(store.finish());
        // After the save the file is whole again, and a whole file is opened without a word.
        EXPECT_EQ(opened(), "");
        EXPECT_EQ(store.getInt("gold"), 1);
        EXPECT_EQ(store.getInt("added"), added);
    }
}

TEST_F(StoreTest, TheCopyStandsInForAMissingFileButNotForAWholeOne) {
    store.setInt("gold", 1);
    store.flush();
    ASSERT_TRUE(store.finish());
    std::filesystem::remove(file);
    EXPECT_THAT(opened(), HasSubstr(file.string() + ".bak"));
    EXPECT_EQ(store.getInt("gold"), 1);
    store.flush();
    ASSERT_TRUE(store.finish());

    // Gives the copy a different value, so that reading 1 proves the main file was used.
    folder.write("data/store.json.bak", "{\"gold\": 2}");
    EXPECT_EQ(opened(), "");
    EXPECT_EQ(store.getInt("gold"), 1);
}

TEST_F(StoreTest, WithoutAGoodCopyADamagedFileGivesDefaults) {
    // A store kept before there were copies, and one whose copy is damaged as well.
    for (const bool withCopy : {false, true}) {
        SCOPED_TRACE(withCopy);
        // Emptying the folder also removes what the previous round set aside, so the plain
        // ".damaged" suffix is free again.
        std::filesystem::remove_all(folder.path() / "data");
        folder.write("data/store.json", "{\"gold\": 1");
        if (withCopy) folder.write("data/store.json.bak", "{\"gold\": 2");
        const std::string said = opened();
        EXPECT_THAT(said, HasSubstr("defaults"));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_EQ(store.getInt("gold"), 0);
        EXPECT_EQ(engine::readFile(file.string() + ".damaged"), "{\"gold\": 1");
        EXPECT_EQ(std::filesystem::exists(file.string() + ".bak.damaged"), withCopy);
    }
}

TEST_F(StoreTest, WhatCannotBeReadIsSaidOnceLeftAloneAndNotWritten) {
    namespace fs = std::filesystem;
    const fs::path data = folder.path() / "data";
    const fs::path elsewhere = folder.path() / "elsewhere";
    // The first three cases put something unreadable in the file's place, and the last three do so
    // with the lock. Reading the FIFO or the device would never end, so the test also hangs if the
    // store tries.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"a folder", [&] { fs::create_directories(file / "inside"); }},
        {"a device that never ends", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a lock that cannot be made", [&] { fs::create_directories(file.string() + ".lock"); }},
        {"a lock that is a FIFO", [&] { ASSERT_EQ(mkfifo((file.string() + ".lock").c_str(), 0644), 0); }},
        {"a lock that links out of the folder", [&] { fs::create_symlink(elsewhere, file.string() + ".lock"); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // Lets go of the previous case before its folder is deleted.
        store.open({});
        fs::remove_all(data);
        fs::create_directories(data);
        make();
        // Looks at the entry itself without following a link. In the lock cases there is no file,
        // and there must be none afterwards either.
        const auto before = fs::symlink_status(file).type();
        const std::string said = opened();
        EXPECT_THAT(said, HasSubstr(data.string()));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_EQ(store.getInt("gold", -1), -1);

        store.setInt("gold", 1);
        const long copy = store.flush();
        // The value can still be set in memory, but the save must report failure and not seem to
        // succeed.
        EXPECT_FALSE(store.finish());
        EXPECT_EQ(store.written(copy), false);
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        for (const char* left : {".damaged", ".bak", ".tmp"}) EXPECT_FALSE(fs::exists(file.string() + left)) << left;
        // Creating the lock through the link would have made this file outside the folder.
        EXPECT_FALSE(fs::exists(elsewhere));
    }
}

TEST_F(StoreTest, AFileThatMayNotBeReadIsLeftAloneAndNotWritten) {
    namespace fs = std::filesystem;
    store.setInt("gold", 1);
    store.flush();
    ASSERT_TRUE(store.finish());
    const std::string good = engine::readFile(file);
    const fs::path copyFile = file.string() + ".bak";
    // Root reads any file, so the one who tries is nobody.
    const bool asNobody = geteuid() == 0;
    if (asNobody) {
        // Nobody must be able to enter and write both folders, so that the unreadable file is the
        // only obstacle left.
        chmod(folder.path().c_str(), 0777);
        chmod(file.parent_path().c_str(), 0777);
    }
    // The copy of a file that is missing or damaged may be all that is left of the slots.
    const struct {
        const char* what;
        fs::path unreadable;
        std::optional<std::string> stored;
    } cases[] = {
        {"the file", file, good},
        {"the copy of a missing file", copyFile, std::nullopt},
        {"the copy of a damaged file", copyFile, "{\"gold\": "},
    };
    for (const auto& [what, unreadable, stored] : cases) {
        SCOPED_TRACE(what);
        store.open({});
        fs::remove(file);
        if (stored) folder.write("data/store.json", *stored);
        folder.write("data/store.json.bak", good);
        chmod(unreadable.c_str(), 0);
        const auto child = [&] {
            // The group goes first, since a process that has given up root may no longer change
            // it. Code 3 marks a failed setup, not a failed store.
            if (asNobody && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
            store.open(file);
            store.setInt("gold", 2);
            store.flush();
            // Even a damaged main file must stay where it is here, because its copy exists but
            // could not be read.
            if (store.finish() || fs::exists(file.string() + ".damaged")) _exit(1);
            _exit(0);
        };
        EXPECT_EXIT(child(), testing::ExitedWithCode(0),
                    unreadable.filename().string() + ": Permission denied; nothing will be saved\n$");
        // Gives the permissions back, as the parent may not be root and has to read the file next.
        chmod(unreadable.c_str(), 0644);
        EXPECT_EQ(engine::readFile(unreadable), good);
        EXPECT_EQ(fs::exists(file) ? std::optional(engine::readFile(file)) : std::nullopt, stored);
    }
}

TEST_F(StoreTest, ASaveOverTheLimitOnFileSizesFailsAsOnAFullDisk) {
    store.setInt("gold", 1);
    store.flush();
    ASSERT_TRUE(store.finish());
    const std::string before = engine::readFile(file);
    store.open({});
    const auto child = [&] {
        // The limit is set in the child alone, because a lowered hard limit cannot be raised again
        // without privileges. Exceeding it raises SIGXFSZ, which ends a process by default, so the
        // expected exit code also shows that the signal did not end this one.
        const rlimit limit{.rlim_cur = 4096, .rlim_max = 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        store.open(file);
        // 10,000 characters cannot fit in 4096 bytes, whereas the store saved before does.
        store.setString("units", std::string(10'000, 'x'));
        const long copy = store.flush();
        _exit(!store.finish() && store.written(copy) == false ? 0 : 1);
    };
    EXPECT_EXIT(child(), testing::ExitedWithCode(0), "store.json: File too large");
    EXPECT_EQ(engine::readFile(file), before);
}

TEST_F(StoreTest, ASecondProcessFindsTheStoreInUseAndWritesNothing) {
    store.setInt("gold", 1);
    store.flush();
    ASSERT_TRUE(store.finish());
    const std::string before = engine::readFile(file);
    // As if the first were writing now.
    folder.write("data/store.json.tmp", "{\"gold\": ");

    // The parent still holds the store, so opening must throw. Code 1 means it did not, 2 that
    // finish() failed or the file changed, and 3 that the first process's temporary file was
    // cleared away.
    const auto second = [&] {
        try {
            store.open(file);
        } catch (const engine::StoreInUse&) {
            store.setInt("gold", 2);
            store.flush();
            if (!store.finish() || engine::readFile(file) != before) _exit(2);
            _exit(std::filesystem::exists(file.string() + ".tmp") ? 0 : 3);
        }
        _exit(1);
    };
    EXPECT_EXIT(second(), testing::ExitedWithCode(0), "");

    // Once the parent lets go, another process can open the store and read the saved value.
    store.open({});
    const auto afterTheFirst = [&] {
        store.open(file);
        _exit(store.getInt("gold") == 1 ? 0 : 1);
    };
    EXPECT_EXIT(afterTheFirst(), testing::ExitedWithCode(0), "");
}

TEST_F(StoreTest, WhatHoldsTheNamesOfTheWritersFilesIsClearedAtOpen) {
    namespace fs = std::filesystem;
    store.setInt("gold", 1);
    store.flush();
    ASSERT_TRUE(store.finish());
    const fs::path temporary = file.string() + ".tmp";
    const fs::path copyTemporary = file.string() + ".bak.tmp";
    // The links below point at this folder. Its file must survive, which shows that clearing
    // removes a link and does not follow it.
    const fs::path elsewhere = folder.write("elsewhere/kept", "kept").parent_path();
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"what a write cut short left",
         [&] {
             folder.write("data/store.json.tmp", std::string(100'000, ' '));
             folder.write("data/store.json.bak.tmp", "{");
         }},
        {"folder trees",
         [&] {
             fs::create_directories(temporary / "empty");
             folder.write("data/store.json.bak.tmp/a/b", "{");
         }},
        {"links out of the folder",
         [&] {
             fs::create_directory_symlink(elsewhere, temporary);
             fs::create_directories(copyTemporary);
             fs::create_directory_symlink(elsewhere, copyTemporary / "link");
         }},
        {"FIFOs",
         [&] {
             ASSERT_EQ(mkfifo(temporary.c_str(), 0644), 0);
             ASSERT_EQ(mkfifo(copyTemporary.c_str(), 0644), 0);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        store.open({});
        make();
        EXPECT_EQ(opened(), "");
        EXPECT_EQ(store.getInt("gold"), 1);
        // fs::exists on a plain path follows links and would miss one whose target is gone, so the
        // status of the entry itself is tested.
        for (const fs::path& left : {temporary, copyTemporary}) EXPECT_FALSE(fs::exists(fs::symlink_status(left)));
        EXPECT_EQ(engine::readFile(elsewhere / "kept"), "kept");
        // Saving again shows that both names are free for the writer.
        store.flush();
        EXPECT_TRUE(store.finish());
    }
}

}  // namespace
