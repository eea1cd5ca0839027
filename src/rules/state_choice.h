#pragma once
// Scalars and small tables of the choice part of the engine kept in GameState.
// Everything here is plain data; resetGame sets the whole struct to its defaults (0).

namespace rules {

struct ChoiceScalars {
};

}  // namespace rules
