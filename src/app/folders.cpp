#include "app/folders.h"

#include <cstdlib>

#include "effects/text.h"

namespace folders {
namespace {

namespace fs = std::filesystem;

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path defaultPack() {
    std::error_code ignored;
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
    return (chosen.is_absolute() ? chosen : fromEnvironment("HOME") / ".local/share") / "quorvalent";
}

fs::path storeFile(const fs::path& data) {
    return data / "store.json";
}

}  // namespace folders
