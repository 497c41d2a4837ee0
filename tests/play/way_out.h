#pragma once

#include "play/session.h"

namespace play {

/// Leads from wherever the game is to the title, or to a battle that waits for the player with its system menu up, as
/// a puzzled player would: by waiting, declining, closing and undoing. Throws std::runtime_error at a dead end.
void findWayOut(Session& session);

}  // namespace play
