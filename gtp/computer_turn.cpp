#include "gtp/computer_turn.h"

#include "engine/choice/driver.h"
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

// Writes the status texts kept during the move to `report`, after a failed check.
void reportProblems(const GtpScreen& screen, int moveNumber, std::ostream& report) {
    report << "gomaru-gtp: integrity report at move " << moveNumber << ":\n";
    for (const auto& t : screen.statusTexts) report << "  " << t << '\n';
    report.flush();
}

}  // namespace

Point computerTurn(GameState& g, GtpScreen& screen, int colour, std::ostream& report) {
    takeSide(g, colour);
    screen.clearReports();
    screen.clearTrace();
    g.thinkStartTick = g.screen->tickCount();
    g.thinkMoveCount = g.moveCount;
    g.boardBusy = 1;
    // The move driver first (it sets the pre-move marks); its "no move" falls to the
    // random choice, as in the window.
    if (choice::computerMove(g) < 0) randomChoice(g);
    g.boardBusy = 0;
    if (g.endPhase != 0) {
        // The driver answered the opponent's pass with its own and closed the game, which
        // drops the opponent's pass from the list. A GTP game keeps both passes: put the
        // opponent's back and record ours, and leave ending the game to the controller.
        g.endPhase = 0;
        g.playMode = 1;
        g.moveList[++g.moveCount] = 0;
        g.chosenMove = 0;
    }
    const int problems = checkIntegrity(g);
    if (problems != 0 || mentionsError(screen)) reportProblems(screen, g.moveCount + 1, report);
    const Point p = g.chosenMove;
    if (p != 0 && playColour(g, colour)) return p;
    // A pass, or a stone the capture log has no room for: the computer passes.
    computerPass(g);
    return 0;
}

}  // namespace gtp
