/*
 * Registers procedures for lists and records, each as a signature and a lambda that reads its
 * arguments by position. Those that change something build a new list or record and leave the
 * given one alone. `map` and `with` also lead back into the language by invoking procedures.
 */
#include <cstdio>

#include "art/library/library.h"

namespace bake {
namespace {

Value withFields(Record record, const Record& changes) {
    for (const Field& field : changes) setField(record, field);
    return record;
}

Value withArguments(const Value& procedure, const List& positional, const Record& named) {
    return Value::ofProcedure([=](Call& call) {
        // The kept arguments go in front of the new ones: if 1 was kept for f, a call with 2 runs
        // f(1, 2).
        call.positional.insert(call.positional.begin(), positional.begin(), positional.end());
        call.named.insert(call.named.begin(), named.begin(), named.end());
        return invoke(procedure, call);
    });
}

}  // namespace

void Library::addCollections() {
    function("len list", [](const Arguments& a) { return static_cast<double>(a[0].list().size()); });
    function("reversed list", [](const Arguments& a) { return List(a[0].list().rbegin(), a[0].list().rend()); });
    function("map list change", [](const Arguments& a) {
        List changed;
        for (const Value& item : a[0].list()) {
            // Each item needs a Call of its own, since a procedure may change the one it gets, as
            // withArguments does.
            Call call{a.call.studio, a.call.depth, {item}};
            changed.push_back(invoke(a[1], call));
        }
        return changed;
    });
    function("record ...fields", [](const Arguments& a) { return a[0]; });
    function("get record name fallback?", [](const Arguments& a) {
        const Value* found = findField(a[0].record(), a[1].text());
        return found ? *found : a[2];
    });
    function("with first_and_others... ...changes", [](const Arguments& a) {
        // The first item chooses the meaning: a record is copied with changes, and anything else
        // is taken as a procedure to fill in beforehand. An empty list makes item() throw.
        const Value first = a[0].item(0);
        if (first.as<Record>()) return withFields(first.record(), a[1].record());
        return withArguments(first, List(a[0].list().begin() + 1, a[0].list().end()), a[1].record());
    });
    command("print values...", [](const Arguments& a) {
        std::string line;
        for (const Value& value : flattened(a[0].list())) line += value.describe() + " ";
        std::puts(line.c_str());
    });
}

}  // namespace bake
