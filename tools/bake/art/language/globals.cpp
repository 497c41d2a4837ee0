/*
 * Keeps named values per folder and works each out when it is first asked for. `find` looks a name
 * up and `value` runs its definition, which may in turn ask for the values of other names. After
 * `settle` the results are all stored, so `value` only reads.
 */
#include "art/language/globals.h"

namespace bake {

const Value& Global::value(Studio& studio) {
    if (!value_) {
        if (underWay_) throw Mistake("a name is defined by itself");
        underWay_ = true;
        Scope scope{studio, List(slotCount)};
        definition(scope);
        value_ = scope.result;
    }
    return *value_;
}

Globals::Globals(const Record& library) {
    for (const Field& entry : library) {
        library_[entry.name].definition = [value = entry.value](Scope& scope) {
            scope.result = value;
            return Flow::Return;
        };
    }
}

Global& Globals::declare(const std::string& folder, std::string_view name, const Line& line) {
    Global& global = folders_[folder][name];
    if (const Line* first = global.line) {
        line.fail(inQuotes(name) + " is already defined at " + first->file + ":" + std::to_string(first->number));
    }
    global.line = &line;
    return global;
}

Global* Globals::find(std::string_view folder, std::string_view name) {
    // A folder's own name wins over the top folder's, and both win over the library's. `contains`
    // comes before `[]`, which would otherwise add the missing name.
    for (const std::string_view place : {folder, std::string_view()}) {
        const auto names = folders_.find(place);
        if (names != folders_.end() && names->second.contains(name)) return &names->second[name];
    }
    return library_.contains(name) ? &library_[name] : nullptr;
}

void Globals::settle(Studio& studio) {
    for (auto& [name, global] : library_) global.value(studio);
    for (auto& [folder, names] : folders_) {
        for (auto& [name, global] : names) global.value(studio);
    }
}

}  // namespace bake
