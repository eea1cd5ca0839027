#pragma once
// Tactical reading on the real board.
//
// The readers answer a few questions the move generators ask many times per move:
// can a stone just played here be captured (self-atari, ladder, net), can a string
// with two liberties be captured, does a string in atari escape by extending.
// They work in place: trial stones are written on `board` and listed in `moveList`
// after the position's last move (index k+1, k+2, ...), captured stones go to
// `stoneStack`, strings are relabelled into `trialStringId` / `trialLiberties`,
// and everything is taken back before the answer is returned.
//
// Conventions shared by every function here:
// - colours are 1 (black) or 5 (white); a is the owner of the stone or string asked
//   about, b = a ^ 4 the other side;
// - k is a move index: moveList[1..k] is the position read (the real moves up to
//   moveCount, then earlier trial moves);
// - neighbours are always visited +21, -21, +1, -1;
// - board, stoneStack, stackTop and moveList[1..moveCount] are left exactly as found;
//   moveList entries beyond the index read are scratch;
// - a reading that would list a trial move past the end of moveList, or could push
//   past the end of stoneStack, is not made: the question is answered false.
//
// Callers ask tryMove(own, opponent, moveCount, p) and read false as "p is safe".

#include <array>

#include "rules/game_state.h"

namespace tactics {

using rules::GameState;
using rules::Point;

// ---- labelling and counting ----

// Relabels the strings of moveList[1..k] into trialStringId/trialLiberties after
// taking off the v strings left without liberties next to moveList[k]; returns the
// number of stones taken off (pushed on stoneStack).
int trialRelabel(GameState& g, int k, int v);

// Liberties of c's string if c played p, with o's strings in atari (by the last trial
// labelling) provisionally taken off: exact below 4, else some value >= 4; 0 if p is occupied.
int libertyProbe(GameState& g, int c, int o, Point p);

// ---- the main questions ----

// True when a stone of a at p, as move k+1, can be captured by b.
bool tryMove(GameState& g, int a, int b, int k, Point p);

// True when a's two-liberty string at p can be captured by b in the position moveList[1..k].
bool stringCapturable(GameState& g, int a, int b, int k, Point p);

// True when a stone of a at p (as move moveCount+1) has three or more liberties, or two
// that b cannot take by a ladder.
bool safeExtension(GameState& g, int a, int b, Point p);

// True when the attacker (readAttacker), playing t, captures the chased string
// (readDefender, containing readOrigin) however it extends at e.
bool ladder(GameState& g, Point e, Point t, int k);

// ---- nets ----

// True when b captures a's two-liberty string at p (liberties L1, L2) with a net.
bool netCapture(GameState& g, int a, int b, int k, Point L2, Point L1, Point p);

// True when, after b's net stone and a's extension, a's string is still lost.
bool netHolds(GameState& g, int a, int b, int k, Point other, Point ext, Point net);

// True when a's string at p, which has just reached three liberties, is lost to a net.
bool threeLibertyNet(GameState& g, int a, int b, int k, Point p);

// True for the third-line shapes in which attacker b captures a two-liberty stone at p.
bool thirdLineShape(GameState& g, int b, Point p);

// ---- small predicates (on the last trial labelling) ----

// True when some neighbour n of p holds a and none of n's other three neighbours does.
bool loneNeighbour(const GameState& g, int a, Point p);
// Walking moveList[k..1]: true when a stone of trial string s1 touches trial string s2.
bool trialStringsTouch(const GameState& g, int s1, int s2, int k);
// True when trial string s has a neighbour in atari or a b neighbour in a weak two-liberty shape.
bool weakNeighbour(const GameState& g, int b, int s, int k);
// True when at most one neighbour of p holds a in atari, and each such one is lone.
bool oneLoneAtariNeighbour(const GameState& g, int a, Point p);
// True when a lone a stone next to L1 also has the empty L2 as a neighbour (no atari near L1, L2).
bool sharedLoneStone(const GameState& g, int a, Point L1, Point L2);
// True when the two liberties L1, L2 form a shape in which an atari by a gains nothing.
bool twoLibertyShape(const GameState& g, int a, Point L1, Point L2);
// The net point of two diagonal liberties (first empty common neighbour), or 0.
Point netPoint(const GameState& g, Point L1, Point L2);

// ---- per-string facts of the current position ----

// Fills atariLiberty, atariIsKo, atariEscape, recaptureOf, twoLibertyFirst/Second,
// atariNeighbour and the 430 recapture marks; needs a fresh labelStrings.
void perStringFacts(GameState& g);

// True when every neighbour of x holds a or is off-board and each of them in atari is s itself.
bool koShape(const GameState& g, int a, Point x, Point s);

// True when taking the string of s (in atari at x) would be answered by recapture;
// sets recaptureOf of the capturing string.
bool recaptureTest(GameState& g, Point x, Point s);

// Id of an a string in atari next to string v that can be taken safely (no recapture
// trap, liberty not the ko point); 0 if none.
int captureEscape(GameState& g, int a, int v);

// ---- sequence queries: fixed trial stones, then a question ----

// b at q, then tryMove(a, b, moveCount+1, p).
bool tryAfterReply(GameState& g, int a, int b, Point q, Point p);
// b at q1 and q2, then tryMove(a, b, moveCount+2, p).
bool tryAfterTwoReplies(GameState& g, int a, int b, Point q1, Point q2, Point p);
// a at y, b at x (as moves k+1, k+2), then tryMove(a, b, k+2, p).
bool tryAfterExchange(GameState& g, int a, int b, int k, Point y, Point x, Point p);
// b at z, a at y, b at x, then tryMove(a, b, moveCount+3, p).
bool tryAfterThree(GameState& g, int a, int b, Point z, Point y, Point x, Point p);
// b, a, b, a, b at the five points, then tryMove(a, b, moveCount+5, p).
bool tryAfterFive(GameState& g, int a, int b, const std::array<Point, 5>& stones, Point p);
// b at q, then stringCapturable(a, b, moveCount+1, p).
bool stringAfterReply(GameState& g, int a, int b, Point q, Point p);
// b at q1 and q2, then stringCapturable(a, b, moveCount+2, p).
bool stringAfterTwoReplies(GameState& g, int a, int b, Point q1, Point q2, Point p);
// b at q1, a at q2, then stringCapturable(a, b, moveCount+2, p).
bool stringAfterExchange(GameState& g, int a, int b, Point q1, Point q2, Point p);
// b at z, a at y, b at x, then stringCapturable(a, b, moveCount+3, p).
bool stringAfterThree(GameState& g, int a, int b, Point z, Point y, Point x, Point p);

// ---- ladder variants ----

// a's two-liberty string at p is taken by a ladder started from either liberty.
bool twoLibertyLadder(GameState& g, int a, int b, Point p);
// D plays x first; then the ladder (A plays t, D extends at e) against D's string at o.
bool ladderAfterMove(GameState& g, int A, int D, Point e, Point t, Point x, Point o);
// After b at x and a's answer at t, a's string is caught by a ladder (escape e or the other liberty).
bool forcedAnswer(GameState& g, int a, int b, Point e, Point t, Point x);
// forcedAnswer asked as (e, t) and as (t, e); true only when both are.
bool forcedAnswerBothWays(GameState& g, int a, int b, Point e, Point t, Point x);
// A fills z, D takes the last liberty of s1's string; then D's string at s2 is laddered.
bool ladderAfterFill(GameState& g, int D, int A, Point x, Point s1, Point z, Point s2);

}  // namespace tactics
