#pragma once

namespace screenplay {

/// Files the fighters of the ending's close-ups in `stageCmds`: the n-th character, counting from 0, under the keys
/// n * 10 + 1 and up, one for each class it is shown in.
void endingCast();

}  // namespace screenplay
