/*
 * Bakes each wanted map into a picture and a .tmx that refers to it by name, with the maps in
 * parallel, and then the terrain sheet. The legend and the props are loaded once and shared as
 * constants between the tasks.
 */
#include "core/job.h"
#include "maps/painter.h"
#include "maps/swatches.h"
#include "maps/tmx.h"
#include "picture/encode.h"

namespace {

void bakeMaps(const bake::Job& job) {
    const bake::Legend legend(job.sources);
    const bake::Props props(job.sources);
    const auto files = bake::listSources(job.sources / "maps", ".map");
    bake::parallelFor(files.size(), [&](size_t i) {
        const std::string name = files[i].stem().string();
        if (!job.wants(name)) return;
        const auto plan = bake::Plan::load(files[i], legend);
        job.write("map/" + name + ".png", encodePng(paintMap(plan, props)));
        job.write("map/" + name + ".tmx", toTmx(plan, name + ".png"));
    });
    if (job.wants("terrain")) writeSheet(job, paintTerrainSheet(job.sources, legend, props));
}

}  // namespace

int main(int argc, char** argv) {
    return bake::run(argc, argv, bakeMaps);
}
