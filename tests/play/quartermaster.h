#pragma once

#include "play/session.h"

namespace play {

/// On the preparation screen: buys, equips and hires for everyone who takes part in the stage.
void outfitArmy(Session& session);

}  // namespace play
