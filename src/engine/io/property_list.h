#pragma once

#include <map>
#include <string>

namespace engine {

/// A value of an XML property list: a dictionary, or anything simple as its text ("true" and "false" included).
struct PropertyList {
    std::string text;
    std::map<std::string, PropertyList> entries;

    /// The top dictionary of an asset. Throws FileError when it is missing or damaged.
    static PropertyList load(const std::string& name);

    bool has(const std::string& key) const { return entries.contains(key); }
    /// An empty value when the key is absent.
    const PropertyList& operator[](const std::string& key) const;
};

}  // namespace engine
