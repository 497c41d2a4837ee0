#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

/// Small aids, and the one random generator behind everything that happens in the game.
namespace Help {

/// `getRand(0, kRandMax)` is the generator's raw draw.
constexpr int kRandMax = 2147483647;

std::string intToString(int number);
/// The number that the text begins with, or 0.
int stringToInt(const std::string& text);
/// Halves go up: 2.5 gives 3 and -2.5 gives -2.
int roundNumber(float number);
/// Clamps the value. The upper bound comes first, and wins when the bounds cross.
int trimNumber(int value, int upper, int lower);

/// Seeds the generator from the clock.
void setRand();
/// Seeds the generator so that a game can be played again.
void setRand(long seed);
/// Both bounds are included.
int getRand(int lower, int upper);
/// 0 to 99.
int getRand100();
/// 0 to count - 1, shuffled.
std::vector<int> getRandList(int count);

/// Adds, from the top down, the source's entries that beat the target's best; an empty target takes them all.
void mergeMap(std::multimap<int, int>& target, const std::multimap<int, int>& source);
void vectorToSet(const std::vector<int>& source, std::set<int>& target);
/// Ascending; equal values stay in key order.
std::vector<std::pair<int, int>> sortMapByValue(const std::map<int, int>& map);
bool cmp_by_value(const std::pair<int, int>& a, const std::pair<int, int>& b);
/// Text that a replacement puts in is not searched again.
std::string& replace_all_distinct(std::string& text, const std::string& pattern, const std::string& replacement);

/// The table's entry, or an empty one. The table does not change.
template <class Key, class Value>
const Value& lookUp(const std::map<Key, Value>& table, const typename std::map<Key, Value>::key_type& key) {
    static const Value kNone{};
    const auto entry = table.find(key);
    return entry == table.end() ? kNone : entry->second;
}

/// The entries filed under a key, for a range-based loop.
template <class Multimap>
auto entriesOf(Multimap& table, int key) {
    struct Entries {
        decltype(table.equal_range(key)) range;

        auto begin() const { return range.first; }
        auto end() const { return range.second; }
    };
    return Entries{table.equal_range(key)};
}

}  // namespace Help
