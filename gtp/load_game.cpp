/*
 * Replays an imported game with the same move functions a player uses. It places the setup stones
 * first, as a handicap or as alternating moves, then plays the file's moves. Each stone is played
 * in turn order, with a pass inserted when the other side is to move.
 */
#include "gtp/load_game.h"

#include "gtp/handicap.h"
#include "rules/moves.h"

namespace gtp {

using namespace rules;

namespace {

// Plays a stone or a pass for `colour`, passing for the other side first when it is to move.
bool playInTurn(GameState& g, int colour, Point p) {
    const int toMove = isBlackToMove(g) ? BLACK : WHITE;
    if (toMove != colour) {
        // The inserted pass and the stone each need a free move slot, so the limit is checked
        // before both.
        if (g.moveCount >= kMaxMoves) return false;
        humanPass(g);
    }
    if (g.moveCount >= kMaxMoves) return false;
    if (p == 0) {
        humanPass(g);
        return true;
    }
    if (!isPlayable(g, p)) return false;
    g.chosenMove = p;
    return playColour(g, colour);
}

std::optional<std::string> placeSetupStones(GameState& g, const SgfGame& game) {
    const auto nb = game.black.size(), nw = game.white.size();
    if (nw == 0 && nb >= kMinHandicap && nb <= kMaxHandicap) return placeHandicap(g, game.black);
    // With three black and one white stone the order is B, W, B, then a white pass and the last B.
    for (std::size_t i = 0; i < std::max(nb, nw); ++i) {
        if (i < nb && !playInTurn(g, BLACK, game.black[i])) return "bad setup stone";
        if (i < nw && !playInTurn(g, WHITE, game.white[i])) return "bad setup stone";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> replayGame(GameState& g, const SgfGame& game, int stopBefore) {
    if (auto err = placeSetupStones(g, game)) return err;
    int played = 0;
    for (const auto& m : game.moves) {
        // With stopBefore 3, file moves 1 and 2 are played and then the loop stops. Setup stones
        // are not counted.
        if (stopBefore > 0 && played + 1 >= stopBefore) break;
        if (!playInTurn(g, m.colour, m.point)) return "illegal move " + std::to_string(played + 1);
        ++played;
    }
    const int toMove = isBlackToMove(g) ? BLACK : WHITE;
    // The file's side to play is used only when no move was played, and at most one pass is added
    // for it.
    if (played == 0 && game.toPlay && *game.toPlay != toMove && g.moveCount < kMaxMoves) humanPass(g);
    return std::nullopt;
}

}  // namespace gtp
