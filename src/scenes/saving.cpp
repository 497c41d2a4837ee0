/*
 * Polls the slot once per step of an action with no end of its own, run on the node, until the
 * write has an outcome.
 */
#include "scenes/saving.h"

#include <limits>

#include "logic/game_logic.h"

void whenSlotWritten(engine::Node& node, int slot, std::function<void(bool written)> then) {
    const auto waitForSlot = [slot, then = std::move(then)](engine::Action::Run&) -> engine::Action::Stepper {
        return [slot, then](double seconds) -> std::optional<double> {
            const std::optional<bool> written = GameLogic::slotWritten(slot);
            // False is an outcome too and reaches `then`; only an empty answer keeps waiting.
            if (!written) return std::nullopt;
            then(*written);
            return seconds;
        };
    };
    node.run(engine::Action(std::numeric_limits<double>::infinity(), waitForSlot));
}
