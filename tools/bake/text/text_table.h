#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/source.h"

namespace bake {

/// Every text of the game, under the key that the game asks for.
///
/// An entry begins at the margin with its kind and number; the rest of that heading is a note for the reader. Its
/// texts follow, each after a bar or on an indented line of its own:
///
///     question 7 | End your turn? | 结束本回合吗？
///     line 907 Rohga
///         Oh, no.
///         坏了。
class TextTable {
public:
    /// Adds the entries of one source file.
    void read(const std::vector<Line>& lines);

    std::string toPropertyList() const;

private:
    void add(const Line& heading, const std::vector<Line>& texts);

    std::map<std::string, std::string> texts_;
};

}  // namespace bake
