#pragma once
// The selector's own rule groups: immediate tactical answers to the last move (A, B, D
// to H at the root; C, I, J at every depth). Each proposes points to the candidate list.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// A: the last move at p stands in atari next to a mover's string in atari: take it.
void ruleMutualAtari(GameState& g, Point p);
// B: the last move has two liberties next to one mover's string in atari that can
// escape by capturing: extend.
void ruleExtendBesideTwoLiberties(GameState& g, Point p);
// C: a lone mover's stone in atari whose capture would leave the capturer in atari.
void ruleLoneStoneInAtari(GameState& g);
// D: block a first-line stone next to a mover's string.
void ruleFirstLineBlock(GameState& g, Point p);
// E: block a second-line stone from inside.
void ruleSecondLineBlock(GameState& g, Point p);
// F: stop a weak group crawling along the second line.
void ruleStopSecondLineCrawl(GameState& g, Point p);
// G: slide along the second line after a first-line stone.
void ruleSecondLineSlide(GameState& g, Point p);
// H: keep a lead (save a stone in atari, take a key point in own area).
void ruleKeepLead(GameState& g, Point p);
// I: cutting points between two-liberty strings.
void ruleCuttingPoints(GameState& g);
// J: a three-liberty string between two clamped two-liberty stones.
void ruleClampedThreeLiberties(GameState& g);

}  // namespace choice
