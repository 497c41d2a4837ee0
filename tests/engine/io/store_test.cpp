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
    ASSERT_TRUE(store.flush());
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

TEST_F(StoreTest, AFailedFlushSaysSoAndLeavesTheOldFile) {
    store.setInt("gold", 1);
    ASSERT_TRUE(store.flush());
    const std::string before = engine::readFile(file);
    std::filesystem::create_directory(file.string() + ".tmp");

    store.setInt("gold", 2);
    store.setInt("new", 3);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("store.json"));
    EXPECT_EQ(engine::readFile(file), before);

    store.revert("gold");
    store.revert("new");
    EXPECT_EQ(store.getInt("gold"), 1);
    EXPECT_EQ(store.getInt("new", -1), -1);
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
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(engine::readFile(file.string() + suffix), content);
    }
}

}  // namespace
