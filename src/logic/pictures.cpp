/*
 * Builds picture file names, sprite keys and short labels out of ids and sequence numbers, without
 * checking that a file exists. Labels and prefixes come from fixed tables through textAt, while
 * classes, troops and characters are looked up in the shared instance_.
 */
#include "logic/game_logic.h"
#include "logic/help.h"

namespace {

/// By category.
constexpr std::array kCategoryIcons{
    "",         "infantry.png", "pike.png",    "horse.png", "bow.png",  "airforce.png", "navy.png",     "taoist.png",
    "holy.png", "demi_god.png", "monster.png", "ghost.png", "evil.png", "undead.png",   "evil_god.png", "dragon.png"};
/// By move mode.
constexpr std::array kMoveLabels{"(W)", "(R)", "(F)", "(S)", "(P)", "(T)"};
/// By item kind.
constexpr std::array kItemPrefixes{"wp", "ar", "om"};

/// The only mood that a generic portrait has: a civilian's fright.
constexpr int kFrightened = 2;

template <size_t N>
std::string textAt(const std::array<const char*, N>& texts, int index) {
    // An index outside the table, negative ones included, gives an empty text. std::ssize is
    // signed, so the comparison stays signed.
    return index >= 0 && index < std::ssize(texts) ? texts[index] : "";
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

template <class Kind>
SpriteKey spriteOf(const Kind& kind) {
    const std::string key = std::to_string(kind.xseq) + "x" + std::to_string(kind.yseq);
    return {key, key + "_0"};
}

}  // namespace

RoleInfo GameLogic::getRoleInfo(const UnitRecord& commander) {
    return {.name = Help::lookUp(instance_.roleNames, commander[PROP_ROLE]).en,
            .className = Help::lookUp(instance_.cmdNames, commander[PROP_NUM]).en,
            .portrait = getFace(commander, 0)};
}

std::string GameLogic::getFace(const UnitRecord& commander, int variant) {
    const bool named = isNamedRole(commander[PROP_ROLE]);
    const NameRecord& character = Help::lookUp(instance_.roleNames, commander[PROP_ROLE]);
    // Variant 0, which getRoleInfo asks for, never adds a number. A character with face 3 has
    // variants 1 to 3; asking for 4 falls back to the unnumbered portrait.
    const bool hasVariant = named ? variant >= 1 && variant <= character.face
                                  : commander[PROP_NUM] == CLASS_CIVILIAN && variant == kFrightened;
    const std::string stem = named ? character.en : "Cmd" + std::to_string(commander[PROP_NUM]);
    return stem + (hasVariant ? std::to_string(variant) : "") + ".gif";
}

std::string GameLogic::getItemImg(int item, int kind) {
    const std::string prefix = textAt(kItemPrefixes, kind);
    // Kind 1 with item 12 gives ar12.gif; an unknown kind gives om1.gif whatever the item.
    return prefix.empty() ? "om1.gif" : prefix + std::to_string(item) + ".gif";
}

std::string GameLogic::getSkillImg(int spell) {
    return "skill" + std::to_string(spell) + ".png";
}

std::pair<std::string, std::string> GameLogic::getMapUnitImg(int xseq, int yseq) {
    // Each yseq takes two consecutive rows, counted from 1: xseq 7 with yseq 3 gives
    // map_units_05_07.png and map_units_06_07.png.
    const auto frame = [xseq](int row) { return "map_units_" + twoDigits(row) + "_" + twoDigits(xseq) + ".png"; };
    return {frame(2 * yseq - 1), frame(2 * yseq)};
}

// A num missing from its table falls back to a fixed type or class. Any rank but RANK_TRP is read
// as a commander class.
SpriteKey GameLogic::getNXN(int num, int rank) {
    if (rank == RANK_TRP) return spriteOf(getTroopType(instance_.troopData.contains(num) ? num : TROOP_VELITES));
    return spriteOf(getClass(instance_.cmdData.contains(num) ? num : CLASS_IMPERIAL_KNIGHT));
}

std::string GameLogic::getImgCTG(int category) {
    return textAt(kCategoryIcons, category);
}

std::string GameLogic::getMMName(int moveMode) {
    return textAt(kMoveLabels, moveMode);
}
