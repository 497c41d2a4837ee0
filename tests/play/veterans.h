#pragma once

#include "play/session.h"

namespace play {

/// Writes a saved game for the start of the stage, as if the campaign had been played up to it: everyone who has
/// joined by then, at about the level they would have. The game has to be on its title screen.
void saveVeterans(Session& session, int stage, int slot);

}  // namespace play
