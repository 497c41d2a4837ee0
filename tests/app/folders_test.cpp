/*
 * Checks how the data folder follows from XDG_DATA_HOME, then HOME, then the user database. The
 * environment belongs to the whole process, so each case changes it through guards that put the
 * old values back, and the case that gives up its user id runs in a child process.
 */
#include "app/folders.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Gives a variable a value, or none, until the end of the scope.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv need not survive the setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            // Null removes the variable, which is not the same as an empty value; the cases below
            // use both.
            unsetenv(name);
        }
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the guard, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Folders, TheDataFolderIsTheAbsoluteOneThatTheEnvironmentOrElseTheUserDatabaseGives) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    // Built before the cases run, since a later getpwuid may overwrite the record behind `user`.
    const fs::path fromDatabase = fs::path(user->pw_dir) / ".local/share/quorvalent";
    const struct {
        const char* dataHome;
        const char* home;
        fs::path data;
    } cases[] = {
        {"/data", "/home/a", "/data/quorvalent"},
        {"data", "/home/a", "/home/a/.local/share/quorvalent"},
        {nullptr, "/home/a", "/home/a/.local/share/quorvalent"},
        {nullptr, nullptr, fromDatabase},
        {"", "", fromDatabase},
        {"data", "home", fromDatabase},
    };
    for (const auto& [dataHome, home, data] : cases) {
        SCOPED_TRACE(std::string(dataHome ? dataHome : "(unset)") + ", " + (home ? home : "(unset)"));
        const Variable setDataHome("XDG_DATA_HOME", dataHome);
        const Variable setHome("HOME", home);
        EXPECT_EQ(folders::defaultData(), data);
    }
}

TEST(Folders, AUserWhomTheSystemGivesNoHomeHasNoDataFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "only root takes the id of a user whom the system does not know";
    uid_t stranger = 54321;
    while (getpwuid(stranger)) ++stranger;
    // The exit code carries the result: 0 for no folder, 1 for a folder, 2 if the id could not be
    // changed. The lambda does not return, and _exit skips the parent's exit handlers.
    const auto child = [stranger] {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        if (setuid(stranger) != 0) _exit(2);
        _exit(folders::defaultData().empty() ? 0 : 1);
    };
    EXPECT_EXIT(child(), testing::ExitedWithCode(0), "");
}

}  // namespace
