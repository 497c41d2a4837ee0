/*
 * Gives the effect tests a stage ready to draw on, with helpers to create units, put them on the
 * board and read back marks and sounds. Construction resets the game and loads texts, terrain and
 * map, in that order, before the test's body runs. Units are made as records, placed to get a tag,
 * and given a sprite only when a test needs one. Missed assets are checked on destruction, so they
 * fail a test that has no other expectation.
 */
#pragma once

#include <gmock/gmock.h>

#include "effects/animations.h"
#include "effects/overlays.h"
#include "effects/sound.h"
#include "effects/text.h"
#include "engine/io/assets.h"
#include "engine/io/configuration.h"
#include "logic/game_logic.h"
#include "logic/help.h"
#include "support/engine_fixture.h"

namespace support {

/// A layer with the last stage's map on it, as the battle builds it. A test fails when it misses an asset.
class EffectsFixture : public EngineFixture {
protected:
    EffectsFixture() {
        // The game logic is one shared instance that outlives a test, so what the last one left
        // must go first.
        GameLogic::resetState();
        // A fixed seed keeps runs alike.
        Help::setRand(1);
        GameEffect::initRes();
        engine::configuration::load(GameEffect::kTextTable);

        GameLogic::set_SN(kLastStage);
        GameLogic::loadTerrain(kLastStage);
        map = layer->add(engine::GridNode::create(), {.name = GameEffect::kGridName})
                  ->add(engine::TileMap::load(GameLogic::getMapName(kLastStage)),
                        {.name = GameEffect::kStageMapName, .scale = 2});
        // Comes after the map is on the layer, and before any overlay is shown or read.
        GameEffect::initRange(*map);
    }
    ~EffectsFixture() override { EXPECT_THAT(engine::assets::missed(), testing::IsEmpty()); }

    /// Rows count from the bottom, where the map is in view.
    int tileAt(int column, int row) const { return (map->rows() - 1 - row) * map->columns() + column + 1; }

    static UnitRecord commanderOf(int num, int role = ROLE_GENERIC) {
        return GameLogic::createCMD(Record{
            {"num", num}, {"role", role}, {"lv", kMaxLevel}, {"wp", ITEM_NONE}, {"ar", ITEM_NONE}, {"om", ITEM_NONE}});
    }
    static UnitRecord troopOf(int num) { return GameLogic::createTRP(Record{{"num", num}}); }

    /// Puts the unit on the board, without a sprite, and returns its tag.
    int place(UnitRecord unit, int tile, int side = FACTION_PLAYER, int commander = -1) {
        const int tag = game.nextTag++;
        unit[PROP_TAG] = tag;
        unit[PROP_GID] = tile;
        unit[PROP_FAC] = side;
        unit[PROP_CMD] = commander;
        // The board keeps a copy, so later changes go through the tag, not through the caller's
        // record.
        game.units.push_back(unit);
        // A second unit on the same tile takes over this entry, while the first stays in the list
        // of units.
        game.tileUnit[tile] = tag;
        if (unit[PROP_RANK] == RANK_CMD) game.cmdTags.insert(tag);
        if (commander != -1) game.cmdTroops.emplace(commander, tag);
        return tag;
    }

    void addSprite(int tag) {
        const UnitRecord& unit = GameLogic::unit(tag);
        // The sprite carries the unit's tag, by which it is found again, and the hidden star is
        // there for the flag effects to show.
        map->add(engine::Sprite::fromFrame(GameLogic::getMapUnitImg(unit[PROP_XSEQ], unit[PROP_YSEQ]).first),
                 {.tag = tag, .at = GameEffect::convertTileToPostion(*map, unit[PROP_GID]), .scale = 0.5f, .z = 100})
            ->add(engine::Sprite::fromFrame("star.png"), {.name = GameEffect::kStarName, .visible = false});
    }

    /// The tiles under the overlay's visible sprites.
    TileSet marked(GameEffect::Overlay overlay) const {
        TileSet tiles;
        for (const auto& sprite : GameEffect::getOverlay(*map, overlay).children()) {
            if (sprite->isVisible()) tiles.insert(GameEffect::convertPostionToTile(*map, sprite->position()));
        }
        return tiles;
    }

    long timesHeard(int sound) const { return std::ranges::count(sounds, GameEffect::getSound(sound)); }

    GameLogic& game = *GameLogic::getInstance();
    // Not owned here: it lives as a child of the grid on the layer.
    engine::TileMap* map = nullptr;
};

}  // namespace support
