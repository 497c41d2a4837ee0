#pragma once

#include <map>
#include <optional>
#include <string>

#include "art/language/call.h"
#include "core/source.h"

namespace bake {

/// A name that is defined outside all procedures. It is worked out when first needed, so the order of files is free.
class Global {
public:
    const Line* line = nullptr;
    Statement definition;
    size_t slotCount = 0;

    const Value& value(Studio& studio);

private:
    std::optional<Value> value_;
    bool underWay_ = false;
};

/// Each folder of sources has names of its own. All see those of the top folder, whose name is empty, and the library.
class Globals {
public:
    explicit Globals(const Record& library);

    Global& declare(const std::string& folder, std::string_view name, const Line& line);
    /// Null if the folder does not see such a name.
    Global* find(std::string_view folder, std::string_view name);
    bool isFolder(std::string_view name) const { return folders_.contains(name); }

    /// Works them all out. From then on they are only read, from any thread.
    void settle(Studio& studio);

private:
    using Names = std::map<std::string_view, Global>;

    Names library_;
    std::map<std::string, Names, std::less<>> folders_;
};

}  // namespace bake
