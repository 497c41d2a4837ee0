/*
 * Works out where the asset pack and the player's data are, from the program's own path, the
 * environment and the user database. It creates no folders, and the caller has to deal with an
 * empty data path or a folder without a pack.
 */
#include "app/folders.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "effects/text.h"

namespace folders {
namespace {

namespace fs = std::filesystem;

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// HOME, or else the home that the system's user database gives the user, as other desktop programs take it. Empty
/// when neither names an absolute folder.
fs::path homeFolder() {
    const fs::path named = fromEnvironment("HOME");
    if (named.is_absolute()) return named;
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means that the buffer is too small for the entry, so it doubles: 1024, 2048 and so
    // on.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    const fs::path home = found && found->pw_dir ? found->pw_dir : "";
    return home.is_absolute() ? home : fs::path();
}

}  // namespace

fs::path defaultPack() {
    std::error_code ignored;
    // If the link cannot be read, the folder is empty and the paths below become relative.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = (programFolder / INSTALLED_PACK).lexically_normal();
    return holdsPack(installed) ? installed : programFolder / "assets";
}

bool holdsPack(const fs::path& folder) {
    std::error_code ignored;
    return fs::exists(folder / GameEffect::kTextTable, ignored) || fs::exists(folder / "icons.plist", ignored);
}

fs::path defaultData() {
    const fs::path chosen = fromEnvironment("XDG_DATA_HOME");
    if (chosen.is_absolute()) return chosen / "quorvalent";
    const fs::path home = homeFolder();
    // An empty home stays empty, as joining would give a relative path.
    return home.empty() ? home : home / ".local/share/quorvalent";
}

fs::path storeFile(const fs::path& data) {
    return data / "store.json";
}

}  // namespace folders
