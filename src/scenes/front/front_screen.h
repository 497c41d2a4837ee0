#pragma once

#include "engine/ui/widget.h"

/// What the slot screen and the preparation screen have in common.
namespace front {

/// The title's scenery, dimmed, behind all else.
void addBackdrop(engine::Node& layer);

/// A handler that hands the layer to `callback` when the touch ends.
engine::TouchHandler onTap(engine::Node& layer, std::function<void(engine::Node& layer)> callback);

/// A square button in the column at the right edge.
struct SideButton {
    const char* name;
    const char* image;
    float scale;
    float y;
    void (*callback)(engine::Node& layer);
};
void addSideButton(engine::Node& layer, const SideButton& button, int z);

/// Opens a question. "yes" closes it and calls `confirmed`; "no" only closes it.
void ask(engine::Node& layer, const std::string& question, std::function<void(engine::Node& layer)> confirmed);

/// Refuses a stage whose map cannot be used, and says so until the player closes the notice. The stage's map has
/// been named on the standard error already.
void refuseUnreadableMap(engine::Node& layer);

bool isBusy();
void refuse();

}  // namespace front
