/*
 * Files one enemy record for each class that a character of the ending's pictures wears.
 * endingCast walks kPictureRoles in order, looks up each role in wardrobe and gives it a block of
 * keys, using the same number for the key and the start tile. It clears nothing itself, so it
 * relies on GameLogic::copyStageData having emptied the tables first.
 */
#include "data/stages/ending_cast.h"

#include <map>
#include <vector>

#include "data/stages/builder.h"

namespace screenplay {
namespace {

// The room that one character has. Ten classes would fill a block exactly; an eleventh would take
// the first key of the next character.
constexpr int kKeysPerCharacter = 10;

/// The classes in which each character of the pictures appears, in turn.
const std::map<ROLE, std::vector<COMMANDERS>>& wardrobe() {
    // clang-format off
    static const std::map<ROLE, std::vector<COMMANDERS>> classes{
        {ROLE_ELWIN,     {CLASS_HERO, CLASS_KNIGHT_MASTER_ELWIN, CLASS_AMMUT_MASTER_ELWIN}},
        {ROLE_HEIN,      {CLASS_MAGE_FIGHTER_HEIN, CLASS_MAGE_WARRIOR_HEIN, CLASS_MAGIC_KNIGHT}},
        {ROLE_RIANA,     {CLASS_SAINT_RIANA, CLASS_TEMPLAR_RIANA, CLASS_TEMPLAR_KNIGHT_RIANA}},
        {ROLE_SCOTT,     {CLASS_KNIGHT_MASTER_SCOTT, CLASS_WARLORD_SCOTT, CLASS_DRAGON_MASTER_SCOTT}},
        {ROLE_SHERRY,    {CLASS_DRAGON_MASTER_SHERRY, CLASS_LADY_KNIGHT, CLASS_PRINCESS}},
        {ROLE_KEITH,     {CLASS_DRAGON_MASTER_KEITH, CLASS_TEMPLAR_KEITH, CLASS_TEMPLAR_KNIGHT_KEITH}},
        {ROLE_ROHGA,     {CLASS_CHILIARCH}},
        {ROLE_AARON,     {CLASS_WARLORD_AARON, CLASS_AMMUT_MASTER_AARON, CLASS_PALADIN_AARON}},
        {ROLE_REYNA,     {CLASS_DARK_FIGHTER, CLASS_DARK_WARRIOR, CLASS_DARK_KNIGHT}},
        {ROLE_SONYA,     {CLASS_DARK_PRINCESS}},
        {ROLE_LESTER,    {CLASS_CROCODILE_KNIGHT, CLASS_SERPENT_MASTER, CLASS_AMMUT_MASTER_LESTER}},
        {ROLE_JESSICA,   {CLASS_MAGE_FIGHTER_JESSICA, CLASS_MAGE_WARRIOR_JESSICA, CLASS_ZAUBERER_KNIGHT}},
        {ROLE_IMELDA,    {CLASS_ADMIRAL}},
        {ROLE_LEON,      {CLASS_IMPERIAL_KNIGHT}},
        {ROLE_VARGAS,    {CLASS_GENERAL}},
        {ROLE_EGGBERT,   {CLASS_DARK_BISHOP}},
        {ROLE_BERNHARDT, {CLASS_EMPEROR}},
        {ROLE_BOZEL,     {CLASS_DARK_PRINCE}},
        {ROLE_CHAOS,     {CLASS_EVIL_GOD}},
    };
    // clang-format on
    return classes;
}

}  // namespace

void endingCast() {
    const Stage stage(kEndingCast);
    int firstKey = 1;
    // A role without an entry in wardrobe makes at() throw std::out_of_range, so both lists have
    // to grow together. Moving a role within kPictureRoles also moves its keys.
    for (const ROLE role : kPictureRoles) {
        // The ending finds a fighter by its tile, and takes the key for the tile.
        int tile = firstKey;
        for (const COMMANDERS num : wardrobe().at(role)) {
            // The third role in the list starts at 21, so its three classes would get keys and
            // tiles 21, 22 and 23.
            stage.enemy(key(tile), {.role = role, .num = num, .gid = tile});
            ++tile;
        }
        // Steps by the whole block, however few classes were filed: after a lone class on 11, the
        // next character still starts at 21.
        firstKey += kKeysPerCharacter;
    }
}

}  // namespace screenplay
