#pragma once
// Scalars and small tables of the analysis part of the engine kept in GameState.
// Everything here is plain data; resetGame sets the whole struct to its defaults (0).

namespace rules {

struct AnalysisScalars {
};

}  // namespace rules
