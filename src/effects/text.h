#pragma once

#include <string>

#include "engine/ui/text.h"
#include "logic/records.h"

/// Texts in the language that is set at the moment. What that language lacks is empty.
namespace GameEffect {

/// The asset that the title screen loads into the engine's configuration.
inline constexpr const char* kTextTable = "dialog.plist";

enum class Question {
    Buy = 1,  ///< the caller adds the item's name and the question mark
    Sell,
    Overwrite,
    Delete,
    Suspend,
    Quit,
    EndTurn,
};

/// What the game says when it cannot do what was asked.
enum class Notice {
    UnreadableMap = 1,
};

/// The text table's entry under exactly that key.
std::string getDialog(const std::string& key);
/// The entry under the key, which has an "E" in front in English: dialogue lines by number, "hint" and a stage.
std::string getLocalText(const std::string& key);
std::string getQuestion(Question question);
std::string getNotice(Notice notice);

std::string getRoleName(int role);
std::string getCommanderName(int num);
std::string getTroopName(int num);
std::string getMagicName(int spell);
std::string getTerrainName(int terrain);
/// `kind` is an ITEM_KIND.
std::string getItemName(int kind, int item);
std::string getItemDescription(int kind, int item);

/// A label with the character's name; empty for anyone else.
engine::Ref<engine::Text> getRoleName(const UnitRecord& unit);
/// A label with the commander's class.
engine::Ref<engine::Text> getCmdName(const UnitRecord& unit);

}  // namespace GameEffect
