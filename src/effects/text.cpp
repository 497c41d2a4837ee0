/*
 * Looks up the game's texts in the language that is set. Names and item descriptions go through
 * `nameOf`, which reads the catalogues in English and the text table otherwise. Questions, notices
 * and dialogue read the text table in both languages, under a prefixed key in English. The setting
 * is read on each call, so a string fetched earlier does not follow a change of language.
 */
#include "effects/text.h"

#include "effects/settings.h"
#include "effects/style.h"
#include "engine/io/configuration.h"
#include "logic/game_logic.h"
#include "logic/help.h"

namespace GameEffect {

using namespace engine;

namespace {

/// The English names are in the catalogues, the Chinese ones in the text table.
template <class Row>
std::string nameOf(int id, const std::map<int, Row>& catalogue, const std::string& keyPrefix,
                   std::string Row::*english = &Row::en) {
    // Outside English, role 7 is read as "ROLE7". In English, `english` picks the row's column,
    // which lets items share this code for names and descriptions.
    return settings::isEnglish() ? Help::lookUp(catalogue, id).*english : getDialog(keyPrefix + std::to_string(id));
}

std::string itemText(int kind, int item, const std::string& keyPrefix, std::string ItemRecord::*english) {
    // Other kinds must stop here, before `kind` is used as an index into `kItems`.
    if (!isOneOf(kind, KIND_WEAPON, KIND_ARMOR, KIND_ORNAMENT)) return "";
    return nameOf(item, GameLogic::getItemTable(kind), keyPrefix + TipMessage::kItems[kind], english);
}

}  // namespace

std::string getDialog(const std::string& key) {
    return configuration::get(key);
}

std::string getLocalText(const std::string& key) {
    return getDialog(settings::isEnglish() ? "E" + key : key);
}

std::string getQuestion(Question question) {
    // `Sell` counts as 2, so its key is "EQS2" in English and "QS2" otherwise.
    return getLocalText("QS" + std::to_string(static_cast<int>(question)));
}

std::string getNotice(Notice notice) {
    return getLocalText("NT" + std::to_string(static_cast<int>(notice)));
}

std::string getRoleName(int role) {
    return nameOf(role, GameLogic::getInstance()->roleNames, "ROLE");
}

std::string getCommanderName(int num) {
    return nameOf(num, GameLogic::getInstance()->cmdNames, "CMD");
}

std::string getTroopName(int num) {
    return nameOf(num, GameLogic::getInstance()->troopNames, "TRP");
}

std::string getMagicName(int spell) {
    return nameOf(spell, GameLogic::getInstance()->magicData, "MAGIC");
}

std::string getTerrainName(int terrain) {
    return terrain == TERRAIN_OPEN ? "" : nameOf(terrain, GameLogic::getInstance()->terrainNames, "TERRAIN");
}

std::string getItemName(int kind, int item) {
    return itemText(kind, item, "", &ItemRecord::en);
}

std::string getItemDescription(int kind, int item) {
    return itemText(kind, item, "DES", &ItemRecord::en2);
}

Ref<Text> getRoleName(const UnitRecord& unit) {
    return Text::create(isNamedRole(unit[PROP_ROLE]) ? getRoleName(unit[PROP_ROLE]) : "", 23);
}

Ref<Text> getCmdName(const UnitRecord& unit) {
    return Text::create(getCommanderName(unit[PROP_NUM]), 22, kTextColor);
}

}  // namespace GameEffect
