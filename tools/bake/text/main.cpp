/*
 * Reads the text sources into one shared table, so keys must be unique across files, and writes
 * dialog.plist.
 */
#include "core/job.h"
#include "core/source.h"
#include "text/text_table.h"

int main(int argc, char** argv) {
    return bake::run(argc, argv, [](const bake::Job& job) {
        bake::TextTable table;
        for (const auto& file : bake::listSources(job.sources / "text", ".txt")) table.read(bake::readLines(file));
        job.write("dialog.plist", table.toPropertyList());
    });
}
