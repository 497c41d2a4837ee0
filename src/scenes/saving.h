#pragma once

#include <functional>

#include "engine/scene/node.h"

/// Calls back on the node, in the frame in which it is known whether the slot's last change reached the disk. The
/// main loop does not wait for it meanwhile.
void whenSlotWritten(engine::Node& node, int slot, std::function<void(bool written)> then);
