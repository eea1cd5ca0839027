#include "gtp/computer_turn.h"

#include "gtp/vertex.h"
#include "rules/moves.h"
#include "rules/random_choice.h"

namespace gtp {

using namespace rules;

namespace {

// Makes `colour` the computer's side for this move (GTP may ask for either colour).
void takeSide(GameState& g, int colour) {
    g.computerColour = colour;
    g.humanColour = opponent(colour);
    g.computerIsBlack = colour == BLACK ? 1 : 0;
    g.computerIsBlackByte = static_cast<std::uint8_t>(g.computerIsBlack);
}

// True when a status line written during the move reports an error ("... err !").
bool mentionsError(const GtpScreen& screen) {
    for (const auto& t : screen.statusTexts)
        if (t.find("err") != std::string::npos) return true;
    return false;
}

// The computer's pass after the opponent's ends the game in the window: the last pass
// is taken off the list and the game is over. Under GTP the controller ends games, so
// the opponent's pass goes back on the list and the computer's pass is recorded next.
void keepGameOpen(GameState& g) {
    g.endPhase = 0;
    g.playMode = 1;
    g.moveList[++g.moveCount] = 0;
    g.chosenMove = 0;
}

// Writes the status texts kept during the move to `report`, after a failed check.
void reportProblems(const GtpScreen& screen, int moveNumber, std::ostream& report) {
    report << "gomaru-gtp: integrity report at move " << moveNumber << ":\n";
    for (const auto& t : screen.statusTexts) report << "  " << t << '\n';
    report.flush();
}

}  // namespace

Point computerTurn(GameState& g, GtpScreen& screen, search::SearchPlayer& player, int colour, double komi,
                   std::ostream& report) {
    takeSide(g, colour);
    screen.clearReports();
    screen.clearTrace();
    g.thinkStartTick = g.screen->tickCount();
    g.thinkMoveCount = g.moveCount;
    g.boardBusy = 1;
    // The pre-move marks and the move driver (or the tree search); when it has no move,
    // the random choice.
    const int answer = search::computerMove(g, player, true, komi);
    g.boardBusy = 0;
    if (answer == search::kResign) return search::kResign;
    if (answer < 0) randomChoice(g);
    if (g.endPhase != 0) keepGameOpen(g);
    const int problems = checkIntegrity(g);
    if (problems != 0 || mentionsError(screen)) reportProblems(screen, g.moveCount + 1, report);
    const Point p = g.chosenMove;
    if (p != 0 && playColour(g, colour)) return p;
    // A pass, or a stone the capture log has no room for: the computer passes.
    computerPass(g);
    return 0;
}

}  // namespace gtp
