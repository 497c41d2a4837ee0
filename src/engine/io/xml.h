#pragma once

#include <filesystem>

#include <pugixml.hpp>

#include "engine/io/files.h"

namespace engine {

/// Far above the largest map or property list of the pack: a larger one is refused unread.
inline constexpr size_t kLargestDocument = size_t{64} << 20;

/// Reads the file into the document and returns its root element, which must have that name. Throws FileError.
inline pugi::xml_node readXml(pugi::xml_document& document, const std::filesystem::path& file, const char* rootName) {
    const std::string text = readFile(file, kLargestDocument);
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw FileError(file, result.description());
    const pugi::xml_node root = document.child(rootName);
    if (!root) throw FileError(file, std::string("no <") + rootName + "> element");
    return root;
}

}  // namespace engine
