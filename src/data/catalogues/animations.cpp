#include "logic/game_logic.h"

namespace {

// clang-format off
constexpr std::pair<const char*, AnimRecord> kAnimations[] = {
//   sprite   a1  a2  ko  way            flip
    {"1x1",  {2,   4,  9, STYLE_TOSS,      0}},  // Velites troop
    {"1x2",  {2,   4,  1, STYLE_CHARGE,    0}},  // Sleipnir troop
    {"1x3",  {2,   2,  9, STYLE_WAVE,      0}},  // Templar
    {"1x4",  {2,   2,  9, STYLE_WAVE,      0}},  // Warlord
    {"1x5",  {2,   2,  9, STYLE_WAVE,      0}},  // Saint
    {"1x6",  {2,   4,  9, STYLE_TOSS,      0}},  // Gladiator troop
    {"1x7",  {2,   3,  9, STYLE_PASSIVE,   1}},  // Wildfire troop
    {"1x8",  {1,   3,  9, STYLE_AIR,       0}},  // DragonRider
    {"1x9",  {2,   2,  9, STYLE_WAVE,      0}},  // Chiliarch
    {"2x1",  {2,   4,  9, STYLE_TOSS,      0}},  // Hastati troop
    {"2x2",  {2,   2,  9, STYLE_CHARGE,    0}},  // Fenrir troop
    {"2x3",  {2,   4,  9, STYLE_RUN,       0}},  // TemplarKnight
    {"2x4",  {2,   2,  9, STYLE_WAVE,      0}},  // BraveWarrior
    {"2x5",  {2,   4,  9, STYLE_RUN,       0}},  // TemplarKnight
    {"2x6",  {2,   4,  9, STYLE_TOSS,      0}},  // Savage troop
    {"2x7",  {2,   4,  9, STYLE_TOSS,      0}},  // Demon troop
    {"2x8",  {2,   2,  9, STYLE_PASSIVE,   0}},  // Conjurator
    {"2x9",  {1,   3,  9, STYLE_AIR,       0}},  // Lilith
    {"3x1",  {2,   4,  9, STYLE_TOSS,      0}},  // Hastatus troop
    {"3x2",  {2,   2,  9, STYLE_CHARGE,    0}},  // Jormungand troop
    {"3x3",  {2,   2,  9, STYLE_PASSIVE,   0}},  // DarkCleric
    {"3x5",  {1,   3,  9, STYLE_AIR,       0}},  // FalconKnight
    {"3x6",  {2,   3,  9, STYLE_SHOOT,     0}},  // Archer troop
    {"3x7",  {2,   3,  9, STYLE_PASSIVE,   1}},  // Phantom troop
    {"3x8",  {2,   2,  9, STYLE_PASSIVE,   0}},  // UndeadWarlock
    {"3x9",  {2,   2,  9, STYLE_WAVE,      0}},  // Kraken
    {"4x1",  {2,   4,  9, STYLE_TOSS,      0}},  // Berserker troop
    {"4x2",  {2,   2,  2, STYLE_CHARGE,    0}},  // Aniki
    {"4x3",  {2,   2,  9, STYLE_PASSIVE,   0}},  // DarkGoddess
    {"4x5",  {1,   3,  9, STYLE_AIR,       0}},  // DragonMaster
    {"4x6",  {2,   3,  9, STYLE_SHOOT,     0}},  // Sling troop
    {"4x7",  {2,   4,  9, STYLE_RUN,       1}},  // Felhunter troop
    {"4x8",  {2,   2,  9, STYLE_PASSIVE,   0}},  // Witch
    {"4x9",  {2,   4,  4, STYLE_RUN,       0}},  // Minotaur
    {"5x1",  {2,   4,  9, STYLE_TOSS,      0}},  // Principes troop
    {"5x2",  {2,   3,  9, STYLE_PASSIVE,   0}},  // Civilian
    {"5x3",  {2,   2,  9, STYLE_PASSIVE,   0}},  // DarkSage
    {"5x4",  {2,   4,  9, STYLE_CHARGE,    0}},  // KnightMaster
    {"5x5",  {2,   2,  9, STYLE_WAVE,      0}},  // Warlord
    {"5x6",  {2,   4,  9, STYLE_TOSS,      0}},  // Lizardman troop
    {"5x7",  {2,   3,  9, STYLE_RUN,       0}},  // Slime troop
    {"5x8",  {2,   2,  9, STYLE_PASSIVE,   0}},  // Bishop
    {"5x9",  {2,   2,  9, STYLE_WAVE,      0}},  // DemonLord
    {"6x1",  {2,   4,  9, STYLE_RUN,       0}},  // Hussar troop
    {"6x2",  {2,   3,  9, STYLE_PASSIVE,   1}},  // Balrog troop
    {"6x3",  {2,   2,  9, STYLE_WAVE,      0}},  // DarkFighter
    {"6x4",  {2,   4,  9, STYLE_CHARGE,    0}},  // KnightLord
    {"6x5",  {2,   2,  9, STYLE_PASSIVE,   0}},  // Presbyter
    {"6x6",  {2,   4,  9, STYLE_RUN,       0}},  // Hetairoi troop
    {"6x7",  {2,   2,  9, STYLE_CHARGE,    0}},  // Crusade troop
    {"6x8",  {2,   4,  9, STYLE_RUN,       0}},  // Paladin
    {"6x9",  {2,   2,  9, STYLE_WAVE,      0}},  // Fafnir troop
    {"7x1",  {2,   4,  9, STYLE_RUN,       0}},  // Cataphract troop
    {"7x2",  {2,   4,  9, STYLE_RUN,       1}},  // BlueWalker troop
    {"7x3",  {2,   2,  9, STYLE_WAVE,      0}},  // DarkWarrior
    {"7x4",  {1,   3,  9, STYLE_AIR,       0}},  // FalconKnight
    {"7x5",  {2,   2,  9, STYLE_PASSIVE,   0}},  // Sage
    {"7x6",  {2,   4,  9, STYLE_RUN,       0}},  // Stratiotai troop
    {"7x7",  {2,   3,  9, STYLE_PASSIVE,   0}},  // Nun troop
    {"7x8",  {2,   4,  9, STYLE_CHARGE,    0}},  // SergeantKnight
    {"7x9",  {2,   2,  9, STYLE_WAVE,      0}},  // VampireLord
    {"8x1",  {2,   4,  9, STYLE_CHARGE,    0}},  // ScuteCavalry troop
    {"8x2",  {2,   2,  9, STYLE_WAVE,      0}},  // Lord
    {"8x3",  {2,   4,  9, STYLE_RUN,       0}},  // DarkKnight
    {"8x4",  {1,   3,  9, STYLE_AIR,       0}},  // DragonMaster
    {"8x5",  {2,   2,  9, STYLE_WAVE,      0}},  // BraveWarrior
    {"8x6",  {2,   4,  9, STYLE_CHARGE,    0}},  // RoyalCavalry troop
    {"8x7",  {2,   2,  9, STYLE_PASSIVE,   0}},  // Magician
    {"8x8",  {2,   4,  9, STYLE_CHARGE,    0}},  // CaptainKnight
    {"8x9",  {2,   3,  9, STYLE_WAVE,      0}},  // DarkPrince
    {"9x1",  {2,   3,  9, STYLE_SHOOT,     0}},  // Archer troop
    {"9x2",  {2,   2,  9, STYLE_PASSIVE,   0}},  // Presbyter
    {"9x3",  {2,   2,  9, STYLE_PASSIVE,   0}},  // Mage
    {"9x4",  {2,   4,  9, STYLE_RUN,       0}},  // AmmutMaster
    {"9x5",  {2,   4,  9, STYLE_CHARGE,    0}},  // spare
    {"9x6",  {2,   4,  9, STYLE_TOSS,      0}},  // Royal Guard troop
    {"9x7",  {2,   4,  9, STYLE_RUN,       0}},  // CrusadeKnight troop
    {"9x8",  {2,   2,  9, STYLE_WAVE,      0}},  // Hag
    {"9x9",  {2,   4,  9, STYLE_CHARGE,    0}},  // GeneralKnight
    {"10x1", {2,   3,  9, STYLE_SHOOT,     0}},  // Ballista troop
    {"10x2", {2,   2,  9, STYLE_WAVE,      0}},  // KnightErrant
    {"10x3", {2,   2,  9, STYLE_PASSIVE,   0}},  // Saintess
    {"10x5", {2,   4,  9, STYLE_RUN,       0}},  // Paladin
    {"10x6", {1,   3,  9, STYLE_AIR,       0}},  // Gripen troop
    {"10x7", {2,   2,  9, STYLE_WAVE,      0}},  // Sergeant
    {"10x8", {1,   3,  9, STYLE_AIR,       0}},  // DragonKnight
    {"10x9", {2,   4,  9, STYLE_CHARGE,    0}},  // ImperialKnight
    {"11x1", {2,   4,  9, STYLE_TOSS,      0}},  // Abbe troop
    {"11x2", {2,   2,  9, STYLE_PASSIVE,   0}},  // Magus
    {"11x3", {2,   2,  9, STYLE_PASSIVE,   0}},  // Zauberer
    {"11x5", {2,   4,  9, STYLE_RUN,       0}},  // AmmutMaster
    {"11x6", {2,   4,  9, STYLE_TOSS,      0}},  // Rorarii troop
    {"11x7", {2,   2,  9, STYLE_WAVE,      0}},  // Rogue
    {"11x8", {2,   4,  9, STYLE_RUN,       0}},  // SerpentKnight
    {"11x9", {2,   4,  9, STYLE_CHARGE,    0}},  // SilverKnight
    {"12x1", {2,   4,  9, STYLE_TOSS,      0}},  // Monk troop
    {"12x2", {2,   2,  9, STYLE_WAVE,      0}},  // BraveWarrior
    {"12x3", {2,   2,  9, STYLE_WAVE,      0}},  // MageFighter
    {"12x5", {2,   2,  9, STYLE_WAVE,      0}},  // Templar
    {"12x6", {2,   4,  9, STYLE_TOSS,      0}},  // Triarii troop
    {"12x7", {2,   2,  9, STYLE_PASSIVE,   0}},  // Priest
    {"12x8", {2,   2,  9, STYLE_CHARGE,    0}},  // Werewolf
    {"12x9", {2,   4,  9, STYLE_RUN,       0}},  // MageKnight
    {"13x1", {2,   4,  9, STYLE_TOSS,      0}},  // Merman troop
    {"13x2", {2,   2,  9, STYLE_WAVE,      0}},  // Hero
    {"13x3", {2,   2,  9, STYLE_WAVE,      0}},  // MageWarrior
    {"13x5", {2,   2,  9, STYLE_PASSIVE,   0}},  // Oracle
    {"13x6", {2,   4,  9, STYLE_TOSS,      0}},  // UndeadSoldier troop
    {"13x7", {1,   3,  9, STYLE_AIR,       0}},  // HawkKnight
    {"13x8", {2,   3,  9, STYLE_RUN,       0}},  // SlimeLord
    {"13x9", {2,   2,  9, STYLE_PASSIVE,   0}},  // DarkBishop
    {"14x1", {1,   3,  9, STYLE_AIR,       0}},  // Griffin troop
    {"14x2", {2,   4,  9, STYLE_CHARGE,    0}},  // KnightMaster
    {"14x3", {2,   4,  9, STYLE_RUN,       0}},  // ZaubererKnight
    {"14x5", {2,   2,  9, STYLE_WAVE,      0}},  // Saint
    {"14x6", {2,   4,  9, STYLE_RUN,       0}},  // Zombie troop
    {"14x7", {2,   2,  9, STYLE_PASSIVE,   0}},  // Voodoo
    {"14x8", {2,   2,  9, STYLE_WAVE,      0}},  // Cerberus
    {"14x9", {2,   2,  9, STYLE_WAVE,      0}},  // DarkPrincess
    {"15x1", {1,   3,  9, STYLE_AIR,       0}},  // Angel troop
    {"15x2", {2,   4,  9, STYLE_RUN,       0}},  // KnightLord
    {"15x3", {2,   2,  9, STYLE_PASSIVE,   0}},  // Warlock
    {"15x4", {2,   4,  9, STYLE_RUN,       0}},  // CrocodileKnight
    {"15x5", {2,   2,  9, STYLE_WAVE,      0}},  // Princess
    {"15x6", {1,   3,  9, STYLE_AIR,       0}},  // Gargoyle troop
    {"15x7", {2,   4,  9, STYLE_RUN,       0}},  // HolyKnight
    {"15x8", {2,   2,  9, STYLE_WAVE,      0}},  // Scylla
    {"15x9", {2,   2,  9, STYLE_WAVE,      0}},  // Emperor
    {"16x1", {2,   3,  9, STYLE_PASSIVE,   0}},  // Civilian troop
    {"16x2", {2,   4,  9, STYLE_RUN,       0}},  // AmmutMaster
    {"16x3", {2,   2,  9, STYLE_PASSIVE,   0}},  // Wizard
    {"16x4", {2,   4,  9, STYLE_RUN,       0}},  // SerpentMaster
    {"16x5", {2,   4,  9, STYLE_RUN,       0}},  // LadyKnight
    {"16x6", {2,   4,  9, STYLE_RUN,       0}},  // Wolfman troop
    {"16x7", {2,   2,  9, STYLE_WAVE,      0}},  // Centurion
    {"16x8", {2,   2,  9, STYLE_CHARGE,    0}},  // Ahriman troop
    {"16x9", {2,   2,  9, STYLE_WAVE,      0}},  // Admiral
    {"17x1", {2,   2,  9, STYLE_PASSIVE,   0}},  // Elf troop
    {"17x2", {2,   2,  9, STYLE_PASSIVE,   0}},  // Cleric
    {"17x3", {2,   2,  9, STYLE_WAVE,      0}},  // MageFighter
    {"17x4", {2,   4,  9, STYLE_RUN,       0}},  // AmmutMaster
    {"17x5", {1,   3,  9, STYLE_AIR,       0}},  // FalconKnight
    {"17x6", {2,   4,  9, STYLE_RUN,       0}},  // SkullDragon troop
    {"17x7", {2,   2,  9, STYLE_WAVE,      0}},  // Captain
    {"17x8", {1,   3,  2, STYLE_AIR,       0}},  // Wyvern troop
    {"17x9", {2,   2,  9, STYLE_WAVE,      0}},  // General
    {"18x1", {1,   3,  9, STYLE_AIR,       0}},  // Freya troop
    {"18x2", {2,   2,  9, STYLE_PASSIVE,   0}},  // Saintess
    {"18x3", {2,   2,  9, STYLE_WAVE,      0}},  // MageWarrior
    {"18x4", {2,   2,  9, STYLE_WAVE,      0}},  // Templar
    {"18x5", {1,   3,  9, STYLE_AIR,       0}},  // DragonMaster
    {"18x6", {2,   4,  9, STYLE_RUN,       0}},  // Theros troop
    {"18x7", {2,   2,  9, STYLE_WAVE,      0}},  // Thug
    {"18x8", {1,   8,  4, STYLE_RUN,       0}},  // Mushhushshu troop
    {"18x9", {2,   2,  2, STYLE_CHARGE,    0}},  // Muscular troop
    {"19x1", {2,   2,  9, STYLE_WAVE,      0}},  // Fafnir troop
    {"19x2", {2,   2,  9, STYLE_PASSIVE,   0}},  // Sage
    {"19x3", {2,   2,  9, STYLE_PASSIVE,   0}},  // Shaman
    {"19x5", {2,   4,  9, STYLE_TOSS,      0}},  // Hetairoi troop
    {"19x6", {2,   4,  9, STYLE_RUN,       0}},  // StoneGiant troop
    {"19x7", {2,   4,  9, STYLE_RUN,       0}},  // SerpentRider
    {"19x8", {1,   8,  1, STYLE_RUN,       0}},  // IronGiant
    {"19x9", {1,   2,  2, STYLE_WAVE,      0}},  // EvilGod
    {"20x1", {2,   2,  1, STYLE_CHARGE,    0}},  // Valkyrie troop
    {"20x2", {2,   2,  9, STYLE_WAVE,      0}},  // Saint
    {"20x3", {2,   4,  9, STYLE_RUN,       0}},  // MagicKnight
    {"20x5", {2,   4,  9, STYLE_TOSS,      0}},  // Hoplite troop
    {"20x6", {1,   2,  9, STYLE_AIR,       1}},  // VampireBat troop
    {"20x7", {2,   2,  9, STYLE_PASSIVE,   0}},  // Arch Mage
    {"20x8", {2,   2,  9, STYLE_PASSIVE,   0}},  // Necromancer
    {"20x9", {2,   4,  9, STYLE_RUN,       0}},  // KnightLord
    {"21x9", {1,   3,  9, STYLE_AIR,       0}},  // FalconLord
    {"22x9", {2,   4,  9, STYLE_RUN,       0}},  // SerpentLord
    {"23x9", {2,   2,  9, STYLE_WAVE,      0}},  // Thuban
    {"24x9", {2,   2,  9, STYLE_WAVE,      0}},  // RedDragon
    {"25x9", {2,   2,  9, STYLE_WAVE,      0}},  // UndeadWarrior
};
// clang-format on

}  // namespace

void GameLogic::fillAnimationData(GameLogic* game) {
    for (const auto& [sprite, animation] : kAnimations) game->animationData[sprite] = animation;
}
