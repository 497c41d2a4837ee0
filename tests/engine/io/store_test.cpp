#include "engine/io/store.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "support/paths.h"

using engine::Store;
using testing::HasSubstr;

namespace {

class StoreTest : public testing::Test {
protected:
    StoreTest() { store.open(file); }
    ~StoreTest() override { store.open({}); }

    support::TempDir folder;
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
    store.setInt("int", 8);

    store.open(file);
    EXPECT_EQ(store.getInt("int"), -7);
    EXPECT_EQ(store.getFloat("float"), 2.09f);
    EXPECT_EQ(store.getFloat("whole float"), 1);
    EXPECT_TRUE(store.getBool("bool"));
    EXPECT_EQ(store.getString("text"), "\"存档\"\n");
    EXPECT_EQ(store.getInt("text", 3), 3);
    EXPECT_EQ(store.getInt("absent", 4), 4);
}

TEST_F(StoreTest, AFailedWriteSaysSoAndLeavesTheOldFile) {
    store.setInt("gold", 1);
    store.flush();
    ASSERT_TRUE(store.finish());
    const std::string before = engine::readFile(file);
    std::filesystem::create_directory(file.string() + ".tmp");

    store.setInt("gold", 2);
    store.setInt("new", 3);
    testing::internal::CaptureStderr();
    const long copy = store.flush();
    EXPECT_FALSE(store.finish());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("store.json"));
    EXPECT_EQ(store.written(copy), false);
    EXPECT_EQ(engine::readFile(file), before);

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
    for (int gold = 2; gold <= 50; ++gold) {
        store.setInt("gold", gold);
        last = store.flush();
    }
    EXPECT_TRUE(store.finish());
    EXPECT_EQ(store.written(failed), true);
    EXPECT_EQ(store.written(last), true);
    store.open(file);
    EXPECT_EQ(store.getInt("gold"), 50);
}

TEST_F(StoreTest, AForkedChildHasTheFileWrittenAndAWriterOfItsOwn) {
    store.setInt("gold", 1);
    store.flush();
    const auto child = [&] {
        if (store.getInt("gold") != 1 || engine::readFile(file).find("\"gold\" : 1") == std::string::npos) _exit(2);
        store.setInt("gold", 2);
        store.flush();
        _exit(store.finish() ? 0 : 1);
    };
    EXPECT_EXIT(child(), testing::ExitedWithCode(0), "");
    store.open(file);
    EXPECT_EQ(store.getInt("gold"), 2);
}

TEST_F(StoreTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\"gold\": 1", ".damaged"}, {"[1]", ".damaged2"}, {std::string(5000, '['), ".damaged3"}};
    for (const auto& [content, suffix] : cases) {
        folder.write("data/store.json", content);
        testing::internal::CaptureStderr();
        store.open(file);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(suffix));
        EXPECT_EQ(store.getInt("gold"), 0);
        store.flush();
        EXPECT_TRUE(store.finish());
        EXPECT_EQ(engine::readFile(file.string() + suffix), content);
    }
}

}  // namespace
