/*
 * Runs the passes that make up one map, all on the same Painting, which carries colours and
 * heights from pass to pass. Flat ground comes first, then hills and blocks, then decals, and then
 * whatever stands up, row by row.
 */
#include "maps/painter.h"

#include "maps/blocks.h"
#include "maps/ground.h"
#include "maps/hills.h"
#include "maps/houses.h"
#include "maps/scenery.h"

namespace bake {
namespace {

void paintUprightThing(Painting& painting, const Props& props, int column, int row) {
    switch (painting.plan().tile(column, row).shape) {
        case Shape::Wood: return paintWood(painting, column, row);
        case Shape::Pines: return paintPines(painting, column, row);
        case Shape::Orchard: return paintOrchard(painting, column, row);
        case Shape::Bushes: return paintBushes(painting, column, row);
        case Shape::Crag: return paintCrag(painting, column, row);
        case Shape::Prop: return paintProp(painting, props, column, row);
        case Shape::Strewn: return paintStrewn(painting, props, column, row);
        case Shape::Line: return paintLine(painting, props, column, row);
        default: return;
    }
}

}  // namespace

Image paintMap(const Plan& plan, const Props& props) {
    Painting painting(plan);
    paintGround(painting);
    paintHills(painting);
    paintBlocks(painting);
    for (const Decal& decal : plan.decals) {
        painting.stand(props.at(decal.picture), decal.column * kTileSize, decal.row * kTileSize, 0);
    }

    // From north to south, so that what is nearer hides what is behind it.
    const std::vector<Box> houses = findHouses(plan);
    for (int row = 0; row < plan.height(); ++row) {
        for (const Box& house : houses) {
            // A house waits for its southernmost row: one on rows 3 to 5 is painted after the
            // trees of row 4 and before those of row 5.
            if (house.y + house.height - 1 == row) paintHouse(painting, props, house);
        }
        for (int column = plan.width() - 1; column >= 0; --column) paintUprightThing(painting, props, column, row);
    }
    // Shadows need the final heights of everything, and the ring comes last so that it darkens the
    // shadows as well.
    painting.castShadows();
    painting.dimRing();
    return painting.image();
}

}  // namespace bake
