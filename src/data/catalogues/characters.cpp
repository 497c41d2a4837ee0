/*
 * Lists the characters by role, with a display name and a number of extra portraits, and copies
 * them into the game's roleNames. The table is constant data; a new character needs a row here to
 * get its name and portrait count from this step.
 */
#include "data/catalogues/builders.h"
#include "logic/game_logic.h"

namespace {

// The fields are unpacked by position in fillCharacters, so their order has to match the names
// there as well as the rows.
struct CharacterRow {
    ROLE role;
    const char* name;
    int moods;  ///< portraits besides the plain one
};

// clang-format off
constexpr CharacterRow kCharacters[] = {
    {ROLE_ELWIN,     "Elwin",     4},
    {ROLE_HEIN,      "Hein",      4},
    {ROLE_RIANA,     "Riana",     4},
    {ROLE_SCOTT,     "Scott",     4},
    {ROLE_SHERRY,    "Sherry",    4},
    {ROLE_AARON,     "Aaron",     4},
    {ROLE_KEITH,     "Keith",     4},
    {ROLE_LESTER,    "Lester",    4},
    {ROLE_JESSICA,   "Jessica",   4},
    {ROLE_ROLAN,     "Rolan",     1},
    {ROLE_LEON,      "Leon",      4},
    {ROLE_LAIRD,     "Laird",     3},
    {ROLE_VARGAS,    "Vargas",    3},
    {ROLE_IMELDA,    "Imelda",    3},
    {ROLE_REYNA,     "Reyna",     2},
    {ROLE_EGGBERT,   "Eggbert",   3},
    {ROLE_BERNHARDT, "Bernhardt", 3},
    {ROLE_BOZEL,     "Bozel",     3},
    {ROLE_BALDO,     "Baldo",     2},
    {ROLE_ZOLM,      "Zolm",      2},
    {ROLE_MORGAN,    "Morgan",    2},
    {ROLE_GINAM,     "Ginam",     2},
    {ROLE_SONYA,     "Sonya",     1},
    {ROLE_RIDEL,     "Ridel",     2},
    {ROLE_KRAMER,    "Kramer",    2},
    {ROLE_SEHGAL,    "Sehgal",    2},
    {ROLE_VOLGA,     "Volga",     2},
    {ROLE_UKI,       "Uki",       2},
    {ROLE_AKITAHN,   "Akitahn",   2},
    {ROLE_ROHGA,     "Rohga",     1},
    {ROLE_CAMILLA,   "Camilla",   2},
    {ROLE_KANIO,     "Kanio",     2},
    {ROLE_FAIAS,     "Faias",     1},
    {ROLE_ESTO,      "Esto",      1},
    {ROLE_OSTO,      "Osto",      1},
    {ROLE_CHAOS,     "Chaos",     1},
    {ROLE_VARAN,     "Varan",     1},
    {ROLE_ADON,      "Adon",      1},
    {ROLE_SAMPSON,   "Sampson",   1},
    {ROLE_MYSTERY,   "Mystery",   1},
    {ROLE_IKREUZ,    "Ikreuz",    2},
    {ROLE_MEDEA,     "Medea",     2},
};
// clang-format on

}  // namespace

// Assigns by role, so filling again overwrites the same entries, and of two rows with one role the
// later would win. ROLE_ELWIN gets "Elwin" and 4, which makes five portraits with the plain one.
void catalogues::fillCharacters(GameLogic* game) {
    for (const auto& [role, name, moods] : kCharacters) game->roleNames[role] = {name, moods};
}
