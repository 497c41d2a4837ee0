/*
 * Shows a commander's spells as a grid of buttons and acts on the one tapped. bindMagicInfo builds
 * the grid, and a tap leads to chooseSpell, which casts at once, or moves on to picking a target,
 * a tile or a class. Whether a spell can be cast is checked for the button's tint and again at the
 * tap. The list closes after a choice, but stays open when the spell is refused or there is no
 * class to offer.
 */
#include "effects/animations.h"
#include "effects/overlays.h"
#include "effects/sound.h"
#include "effects/style.h"
#include "effects/text.h"
#include "scenes/battle/battlefield.h"
#include "scenes/battle/stage_scene.h"

using namespace battle;

namespace {

// The width is exactly four cells, 4 x 138 = 552, so it has to change together with kColumns and
// kCellSize.
constexpr engine::Size kListSize{552, 384};
constexpr int kColumns = 4;
constexpr engine::Size kCellSize{138, 100};
constexpr Point kFirstCell{69, 80};
constexpr float kNameSize = 24;

// Magic points equal to the cost are enough. Dive also needs one of three terrains under the
// caster, and Wyrd an entry for the caster's role and PROP_PLV in roleLevelList.
bool isCastable(int tag, int spell) {
    const UnitRecord& caster = GameLogic::unit(tag);
    if (caster[PROP_MP] < GameLogic::getMagicCost(spell)) return false;
    if (spell == SPELL_DIVE) {
        return isOneOf(GameLogic::getTerrainByGid(caster[PROP_GID]), TERRAIN_FORD, TERRAIN_WATER, TERRAIN_SHORE);
    }
    return spell != SPELL_WYRD || game().roleLevelList.contains({caster[PROP_ROLE], caster[PROP_PLV]});
}

void castOnSelf(Node& layer, int tag, int spell) {
    const int tile = tileOf(tag);
    // Cure reaches the whole squad; the other spells sent here touch the caster's tile alone.
    const TileSet area = spell == SPELL_CURE ? squadTiles(tag) : TileSet{tile};
    StageScene::castMagic(layer, {spell, tile, GameLogic::pty(tag, PROP_MP), tile, area},
                          StageScene::commitAction(layer), 0);
}

/// The ornament is spent even when there is no room for what it calls.
void castSummon(Node& layer, int tag) {
    // castMagic is handed the state to follow, but summon takes none, so it is set here.
    game().opState = StageScene::commitAction(layer);
    StageScene::summon(layer, tag);
    GameLogic::setPty(tag, PROP_OM, ITEM_NONE);
}

/// The squad sinks, and the player picks where it comes up.
void prepareDive(Node& layer, int tag) {
    hidePicking(layer);
    GameEffect::showAttackRange(mapOf(layer), GameLogic::getDivePos(tag, mapOf(layer).columns()));
    GameEffect::undoBlink(GameEffect::getSPbyTag(layer, tag));
    fadeSquad(layer, tag, 0, kWarpFadeSeconds);
    GameEffect::playSound(SOUND_DIVE);
    enable(layer, {kConfirm});
    game().curMagic = SPELL_DIVE;
    pushState(OP_WARP_TARGET);
}

void chooseSpell(Node& layer, int tag, int spell) {
    if (!isCastable(tag, spell)) return GameEffect::playSound(SOUND_REFUSED);
    GameEffect::playSound(SOUND_CONFIRM);
    switch (spell) {
        case SPELL_CURE:
        case SPELL_RAGE:
        case SPELL_WRATH:
        case SPELL_STONE_SKIN: castOnSelf(layer, tag, spell); break;
        case SPELL_SUMMON: castSummon(layer, tag); break;
        case SPELL_DIVE: prepareDive(layer, tag); break;
        case SPELL_WYRD:
            // Returning here skips the removal below, so the player can still pick another spell.
            if (!StageScene::showUpGrade(layer, tag, true)) return;
            enable(layer, {kUndo});
            pushState(OP_ITEM_PROMOTE);
            break;
        default: enable(layer, {kConfirm}); StageScene::selectCastTarget(layer, tag, spell);
    }
    layer.removeChild(kSpellList);
}

engine::Ref<Node> createSpellButton(Node& layer, int tag, int spell) {
    // The tag is copied, so the button keeps acting for the commander it was made for even if
    // curTag changes.
    const auto choose = [&layer, tag, spell](Node&) { chooseSpell(layer, tag, spell); };
    auto button = engine::Button::create(GameLogic::getSkillImg(spell), engine::onTap(choose));
    const engine::Color tint = isCastable(tag, spell) ? engine::kWhite : GameEffect::kDisabledColor;
    button->setColor(tint);

    const float middle = button->size().width / 2;
    button->add(GameEffect::fitted(engine::Text::create(GameEffect::getMagicName(spell), kNameSize, tint),
                                   kCellSize.width - 12),
                {.at = Point{middle, -12}});
    button->add(engine::Text::create("MP" + std::to_string(GameLogic::getMagicCost(spell)), GameLogic::fontName,
                                     GameLogic::fontSize, GameEffect::kMpColor),
                {.at = Point{middle, -36}});
    return button;
}

}  // namespace

void StageScene::bindMagicInfo(Node& layer, const std::vector<int>& spells) {
    layer.removeChild(kSpellList);
    Node& list = *layer.add(engine::Layout::create(kListSize, GameEffect::kWindowSkin),
                            {.name = kSpellList, .at = Point{kFieldLeft, kFieldBottom}, .z = kListZ});
    for (int i = 0; int spell : spells) {
        // The row must be worked out before i++ moves on. The sixth spell has i = 5, so row 1 and
        // column 1, and its offset of (138, 100) puts it at (207, 180).
        const int row = i / kColumns;
        const int column = i++ % kColumns;
        const Point offset{kCellSize.width * static_cast<float>(column), kCellSize.height * static_cast<float>(row)};
        list.add(createSpellButton(layer, game().curTag, spell),
                 {.name = "castMagic", .tag = spell, .at = kFirstCell + offset, .z = kContentZ});
    }
}
