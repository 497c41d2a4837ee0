/*
 * Turns the XML of a property list into a tree of PropertyList values: load finds the top
 * dictionary and readValue descends from it, calling itself for each value.
 */
#include "engine/io/property_list.h"

#include "engine/io/assets.h"
#include "engine/io/xml.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 32;

PropertyList readValue(const pugi::xml_node& element, const std::filesystem::path& file, int depth) {
    const std::string_view kind = element.name();
    // These elements hold no text, so their name serves as the value.
    if (kind == "true" || kind == "false") return {std::string(kind)};
    if (kind != "dict") return {element.text().get()};
    // The top is depth 0, so a dictionary at depth 33 is refused, which bounds the recursion.
    if (depth > kMaxDepth) throw FileError(file, "dictionaries are nested too deeply");

    PropertyList dictionary;
    for (const pugi::xml_node& key : element.children("key")) {
        const pugi::xml_node value = key.next_sibling();
        if (!value || std::string_view(value.name()) == "key") throw FileError(file, "a key has no value");
        dictionary.entries[key.text().get()] = readValue(value, file, depth + 1);
    }
    return dictionary;
}

}  // namespace

PropertyList PropertyList::load(const std::string& name) {
    const auto file = assets::path(name);
    pugi::xml_document document;
    const pugi::xml_node top = readXml(document, file, "plist").child("dict");
    if (!top) throw FileError(file, "no dictionary");
    return readValue(top, file, 0);
}

const PropertyList& PropertyList::operator[](const std::string& key) const {
    // One shared empty value lets lookups be chained through absent keys without inserting any.
    static const PropertyList none;
    const auto entry = entries.find(key);
    return entry == entries.end() ? none : entry->second;
}

}  // namespace engine
