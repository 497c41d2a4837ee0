/*
 * Wraps the C library's 48-bit generator and adds small conversions and container operations. The
 * random functions here all draw through getRand, which reads the state that setRand seeds, so the
 * same seed followed by the same calls gives the same numbers. The other functions work on their
 * arguments alone.
 */
#include "logic/help.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace Help {

std::string intToString(int number) {
    return std::to_string(number);
}

int stringToInt(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

int roundNumber(float number) {
    return static_cast<int>(std::floor(number + 0.5f));
}

int trimNumber(int value, int upper, int lower) {
    return value > upper ? upper : std::max(value, lower);
}

void setRand() {
    setRand(std::time(nullptr));
}

void setRand(long seed) {
    srand48(seed);
}

int getRand(int lower, int upper) {
    // Needs 64 bits: for 0 to kRandMax the span is 2147483648, one more than an int holds, and the
    // remainder then leaves the draw as it is.
    const int64_t span = int64_t{upper} - lower + 1;
    return static_cast<int>(lower + lrand48() % span);
}

int getRand100() {
    return getRand(0, kRandMax) % 100;
}

std::vector<int> getRandList(int count) {
    std::vector<int> order;
    while (std::ssize(order) < count) {
        const int drawn = getRand(0, kRandMax) % count;
        // A number already in the list is drawn again; a count of 0 or less never enters the loop.
        if (std::ranges::find(order, drawn) == order.end()) order.push_back(drawn);
    }
    return order;
}

void mergeMap(std::multimap<int, int>& target, const std::multimap<int, int>& source) {
    if (target.empty()) {
        target = source;
        return;
    }
    const int best = target.rbegin()->first;
    // With a best key of 5 and source keys 3, 5, 7 and 9, this adds 9 and 7, then stops at 5.
    for (auto entry = source.rbegin(); entry != source.rend() && entry->first > best; ++entry) target.insert(*entry);
}

void vectorToSet(const std::vector<int>& source, std::set<int>& target) {
    target.insert(source.begin(), source.end());
}

std::vector<std::pair<int, int>> sortMapByValue(const std::map<int, int>& map) {
    std::vector<std::pair<int, int>> pairs(map.begin(), map.end());
    std::ranges::stable_sort(pairs, cmp_by_value);
    return pairs;
}

bool cmp_by_value(const std::pair<int, int>& a, const std::pair<int, int>& b) {
    return a.second < b.second;
}

std::string& replace_all_distinct(std::string& text, const std::string& pattern, const std::string& replacement) {
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

}  // namespace Help
