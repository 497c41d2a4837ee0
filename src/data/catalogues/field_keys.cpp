/*
 * Gives each property index its text key by copying one constant array into the game's matchEnum.
 */
#include "logic/game_logic.h"

namespace {

/// In the order of PROP.
constexpr std::array<const char*, kPropCount> kFieldKeys = {
    "num_",       "role_",    "ctg_",       "mv_",   "hp_",    "at_",    "df_",        "mp_",
    "hr_",        "fr_",      "cr_",        "lr_",   "wr_",    "mm_",    "xseq_",      "yseq_",
    "wp_",        "ar_",      "om_",        "rng_",  "a_",     "d_",     "plv_",       "team_",
    "Beatitude_", "Incite_",  "Restraint_", "Mute_", "Blind_", "Bless_", "Encourage_", "StoneSkin_",
    "Sleep_",     "Confuse_", "Seduce_",    "act_",  "lv_",    "exp_",   "gid_",       "fac_",
    "ofac_",      "target_",  "order_",     "rank_", "tag_",   "cmd_",   "cost_"};

}  // namespace

void GameLogic::fillMatchEnum(GameLogic* game) {
    // A key's position is its index, so "hp_" at position 4 becomes matchEnum[4]; leaving an entry
    // out would shift all later ones.
    for (int field = 0; field < kPropCount; ++field) game->matchEnum[field] = kFieldKeys[field];
}
