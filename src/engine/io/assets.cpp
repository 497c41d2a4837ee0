/*
 * Keeps one process-wide root folder and set of missed names, which the functions here share
 * through a function-local static.
 */
#include "engine/io/assets.h"

#include "engine/io/log.h"

namespace engine::assets {
namespace {

struct Pack {
    std::filesystem::path root;
    std::set<std::string> missed;
};

Pack& pack() {
    static Pack instance;
    return instance;
}

}  // namespace

void setRoot(const std::filesystem::path& root) {
    pack() = {root};
}

std::filesystem::path path(const std::string& name) {
    return pack().root / name;
}

std::string beside(const std::string& name, const std::string& relativeName) {
    // Works on the text alone, without the disk: "maps/a.tmx" and "../img/t.png" give "img/t.png".
    return (std::filesystem::path(name).parent_path() / relativeName).lexically_normal();
}

void reportMissed(const std::string& name, const std::string& reason) {
    // A name already in the set stays silent, even when the new reason differs.
    if (pack().missed.insert(name).second) log::warn("Cannot use the asset " + name + " (" + reason + ")");
}

const std::set<std::string>& missed() {
    return pack().missed;
}

}  // namespace engine::assets
