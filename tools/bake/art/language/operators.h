#pragma once

#include "art/language/value.h"

namespace bake {

struct Operator {
    std::string_view symbol;
    /// Higher levels bind tighter.
    int level = 0;
    /// Null for `and` and `or`, which do not always work out their right side.
    Value (*apply)(const Value&, const Value&) = nullptr;
};

constexpr int kComparisonLevel = 2;

/// Null if there is no such binary operator.
const Operator* findOperator(std::string_view symbol);

/// The numbers from `first` in steps, as far as `last`.
List numbersBetween(double first, double last, double step, bool withLast);

}  // namespace bake
