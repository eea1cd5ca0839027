/*
 * Plays one game between a GTP session and a seeded random player while a referee Board replays
 * every move. The engine's turns go through genmove and the random player's through play. After
 * each move, the engine's showboard, read by enginePicture, must equal Board::picture. A history
 * of referee boards lets two undo commands be mirrored exactly. One rng chooses both the random
 * moves and the take-backs, so a seed fixes the whole game.
 */
#include "random_game_driver.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "referee_board.h"

namespace referee {

namespace {

// Sends one command; EXPECTs success and returns the reply text after "= ".
std::string ask(gtp::Session& s, const std::string& command) {
    // Returns the text after "= " with trailing line breaks cut, so "= C3\n\n" gives "C3". A
    // failing reply is reported by the EXPECT, but its text after the first two characters is
    // still returned.
    const std::string reply = gtp::handleLine(s, command);
    EXPECT_EQ(reply.substr(0, 1), "=") << command << " -> " << reply;
    std::string text = reply.size() > 2 ? reply.substr(2) : std::string();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// The engine's board from showboard, in the referee's picture format.
std::string enginePicture(gtp::Session& s) {
    std::istringstream in(ask(s, "showboard"));
    std::string out, line;
    std::getline(in, line);  // column letters (the reply starts with a line break)
    // Skips any lines before the one with the column letters; the nine board rows follow that
    // line.
    while (line.find('A') == std::string::npos && std::getline(in, line)) {}
    for (int row = 0; row < 9 && std::getline(in, line); ++row) {
        for (int x = 0; x < 9; ++x) {
            // Cell x sits at character 4 + 2x, so column A is at 4 and J at 20. A line too short
            // gives '?', which never matches the referee's picture.
            const std::size_t at = 4 + 2 * static_cast<std::size_t>(x);
            const char c = at < line.size() ? line[at] : '?';
            out += c == '+' ? '.' : c;
            out += x < 8 ? " " : "\n";
        }
    }
    return out;
}

const char* colourWord(int colour) { return colour == kBlack ? "b" : "w"; }

}  // namespace

GameOutcome playRefereedGame(gtp::Session& s, const GameSetup& setup) {
    std::mt19937 rng(setup.seed);
    Board board;
    std::vector<Board> history;
    GameOutcome out;
    ask(s, "clear_board");
    int toMove = kBlack;
    if (setup.handicapStones >= 2) {
        std::istringstream stones(ask(s, "place_free_handicap " + std::to_string(setup.handicapStones)));
        for (std::string v; stones >> v;) {
            Move m;
            EXPECT_TRUE(parseMove(v, m)) << v;
            board.play(kBlack, m);
        }
        toMove = kWhite;
    }
    int passesInRow = 0;
    // Stops after two passes in a row, at moveCap, or at the first failure, so that one fault does
    // not set off a cascade of later ones.
    while (out.moves < setup.moveCap && passesInRow < 2 && !::testing::Test::HasFailure()) {
        Move m;
        if (toMove == setup.engineColour) {
            const std::string v = ask(s, std::string("genmove ") + colourWord(toMove));
            EXPECT_TRUE(parseMove(v, m)) << "genmove answered " << v;
            EXPECT_TRUE(board.isLegal(toMove, m)) << "illegal engine move " << v << " at move " << out.moves + 1
                                                  << "\n" << board.picture();
        } else {
            m = board.randomMove(toMove, rng);
            ask(s, std::string("play ") + colourWord(toMove) + " " + moveName(m));
        }
        // The board before each move is kept so that take-backs can restore it.
        history.push_back(board);
        board.play(toMove, m);
        ++out.moves;
        // Any move other than a pass resets the count.
        passesInRow = m.isPass() ? passesInRow + 1 : 0;
        toMove = 3 - toMove;
        EXPECT_EQ(enginePicture(s), board.picture()) << "after move " << out.moves << " " << moveName(m);
        const bool engineJustMoved = toMove != setup.engineColour;
        // Only right after an engine move with at least two saved boards. The two undos remove the
        // engine's move and the random move before it. The referee then returns to the board saved
        // before the random move, and the pass count starts over.
        if (engineJustMoved && history.size() >= 2 && static_cast<int>(rng() % 100) < setup.undoPercent) {
            ask(s, "undo");
            ask(s, "undo");
            history.pop_back();
            board = history.back();
            history.pop_back();
            out.moves -= 2;
            passesInRow = 0;
            ++out.takeBacks;
            EXPECT_EQ(enginePicture(s), board.picture()) << "after taking back to move " << out.moves;
        }
    }
    out.endedByPasses = passesInRow >= 2;
    return out;
}

}  // namespace referee
