/*
 * Merges property lists into one dictionary that lives as long as the process; a later load
 * overwrites the keys it shares with earlier ones.
 */
#include "engine/io/configuration.h"

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/property_list.h"

namespace engine::configuration {
namespace {

PropertyList& dictionary() {
    static PropertyList instance;
    return instance;
}

}  // namespace

void load(const std::string& name) {
    try {
        // The list is parsed in full before the dictionary changes, so a damaged file adds
        // nothing.
        const PropertyList list = PropertyList::load(name);
        for (const auto& [key, value] : (list.has("data") ? list["data"] : list).entries) {
            dictionary().entries[key] = value;
        }
    } catch (const FileError& error) {
        assets::reportMissed(name, error.what());
    }
}

const std::string& get(const std::string& key) {
    return dictionary()[key].text;
}

void clear() {
    dictionary() = {};
}

}  // namespace engine::configuration
