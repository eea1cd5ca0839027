/*
 * Turns the analysis results in pointStatus into an area map and scores it. reviewDeadGroups
 * settles which strings count as dead (status below -10). estimateArea then flood-fills empty
 * regions into provisional codes (3100 white, 3200 black) and firm codes (4000 white, 5000 black),
 * firms up the points around dead stones, promotes provisional cells whose neighbours all qualify,
 * and lets two-liberty strings claim a liberty. scoreEstimate reads the finished map, and scoreFor
 * turns the score into the look-ahead's value. regionMark and fillMark are scratch grids that each
 * user clears again, since every walk treats a nonzero mark as already visited.
 */
#include "rules/count_estimate.h"

#include <algorithm>

#include "rules/count_walk.h"

namespace rules {

namespace {

constexpr int kDead = -10;  // a stone status below this counts as dead

// Only the first kClearCells entries are zeroed. A walk that leaves marks behind would make the
// next walk skip those cells as visited.
void clearScratch(Grid& grid) { std::fill(grid.begin(), grid.begin() + kClearCells, 0); }

// ---- the shape tests of small strings ----

struct Around {
    // is(p) asks whether p holds colour c, and empty(p) whether it is empty. An offset of ±1 moves
    // along a row and ±21 moves between rows, because the grid is 21 cells wide.
    const GameState& g;
    int c;
    bool is(Point p) const { return g.board[p] == c; }
    bool empty(Point p) const { return g.board[p] == EMPTY; }
};

// True when s is a corner of a 2x2 block of colour c. Example: s, s+1, s+21 and s+22 all of colour
// c make the first clause true.
bool squareFour(const Around& a, Point s) {
    return (a.is(s + 1) && ((a.is(s + 21) && a.is(s + 22)) || (a.is(s - 21) && a.is(s - 20)))) ||
           (a.is(s - 1) && ((a.is(s - 21) && a.is(s - 22)) || (a.is(s + 21) && a.is(s + 20))));
}

// Picks as t the first neighbour of s, tried in the order +21, -21, +1, -1, that has a further
// stone of c beside or beyond it; otherwise t stays s. Answers whether t has at least three
// orthogonal neighbours of c, which is the centre of a tee.
bool teeFour(const Around& a, Point s) {
    Point t = s;
    if (a.is(s + 21) && (a.is(s + 20) || a.is(s + 22) || a.is(s + 42))) t = s + 21;
    else if (a.is(s - 21) && (a.is(s - 22) || a.is(s - 20) || a.is(s - 42))) t = s - 21;
    else if (a.is(s + 1) && (a.is(s - 20) || a.is(s + 22) || a.is(s + 2))) t = s + 1;
    else if (a.is(s - 1) && (a.is(s - 22) || a.is(s + 20) || a.is(s - 2))) t = s - 1;
    int n = 0;
    for (int d : kOrthogonal) n += a.is(t + d);
    return n >= 3;
}

// True when three stones bend at q: one a row away and one beside it, with the diagonal cell
// between those two empty.
bool bendAt(const Around& a, Point q) {
    return (a.is(q - 21) && ((a.empty(q - 22) && a.is(q - 1)) || (a.empty(q - 20) && a.is(q + 1)))) ||
           (a.is(q + 21) && ((a.empty(q + 20) && a.is(q - 1)) || (a.empty(q + 22) && a.is(q + 1))));
}

// The bend may sit at s, at a neighbour n of colour c, or at a stone two steps from s through n.
// Every one of those points is tried.
bool bentFour(const Around& a, Point s) {
    if (bendAt(a, s)) return true;
    for (int d : kOrthogonal) {
        const Point n = s + d;
        if (!a.is(n)) continue;
        if (bendAt(a, n)) return true;
        for (int e : kOrthogonal)
            if (n + e != s && a.is(n + e) && bendAt(a, n + e)) return true;
    }
    return false;
}

bool plusCentredOn(const Around& a, Point t) {
    if (!a.is(t)) return false;
    for (int d : kOrthogonal)
        if (!a.is(t + d)) return false;
    return true;
}

// A plus of five has s either at its centre or as one of its arms, so the centre test runs at s
// and at each of its four neighbours.
bool crossFive(const Around& a, Point s) {
    if (plusCentredOn(a, s)) return true;
    for (int d : kOrthogonal)
        if (plusCentredOn(a, s + d)) return true;
    return false;
}

// The eight neighbours in the order of the block and rabbit searches.
constexpr int kEight[8] = {21, -21, 1, -1, -22, -20, 20, 22};

// True when t is a corner of a full 2x2 block of colour c and a fifth stone extends the block from
// t. The fifth stone sits outward, opposite one of the block's two step directions.
bool blockCornerWithTail(const Around& a, Point t) {
    if (!a.is(t)) return false;
    // The four 2x2 blocks with t as a corner: (vertical, horizontal) step pairs.
    constexpr int kBlocks[4][2] = {{21, 1}, {21, -1}, {-21, 1}, {-21, -1}};
    for (const auto& b : kBlocks) {
        if (!(a.is(t + b[0]) && a.is(t + b[1]) && a.is(t + b[0] + b[1]))) continue;
        if (a.is(t - b[0]) || a.is(t - b[1])) return true;
    }
    return false;
}

// s may be the block corner or any of its eight neighbours, so the corner test runs at s and at
// each neighbour in kEight order.
bool blockFive(const Around& a, Point s) {
    if (blockCornerWithTail(a, s)) return true;
    for (int d : kEight)
        if (blockCornerWithTail(a, s + d)) return true;
    return false;
}

// A plus of five with at least one diagonal cell of the centre also filled. rabbitySix tries this
// at s and at its eight neighbours.
bool rabbitCentre(const Around& a, Point t) {
    if (!plusCentredOn(a, t)) return false;
    for (int d : kDiagonal)
        if (a.is(t + d)) return true;
    return false;
}

bool rabbitySix(const Around& a, Point s) {
    if (rabbitCentre(a, s)) return true;
    for (int d : kEight)
        if (rabbitCentre(a, s + d)) return true;
    return false;
}

// ---- the room test ----

struct RoomFill {
    GameState& g;
    int foreignCode;  // the opponent's provisional area code
    // The number of empty cells reached so far. The walk marks them with regionMark 1, and
    // stringHasRoom clears the marks afterwards.
    int count = 0;

    // The walk may enter an opponent-provisional cell y in direction d only when three cells are
    // each marked, occupied or opponent-provisional: the cell beyond y and both cells beside y
    // across the direction of travel. Example: d = 1 gives side = 21, so y+1, y+21 and y-21 are
    // checked.
    bool passable(Point y, int d) const {
        const int side = (d == 21 || d == -21) ? 1 : 21;
        for (Point b : {y + d, y + side, y - side}) {
            const bool ok = g.regionMark[b] != 0 || g.board[b] != EMPTY || g.pointStatus[b] == foreignCode;
            if (!ok) return false;
        }
        return true;
    }
    // Visits the empty neighbours of x; stops once more than six cells are counted.
    void from(Point x) {
        for (int d : kOrthogonal) {
            // The answer is settled once count passes 6, so the walk stops early, even inside
            // deeper recursion.
            if (count > 6) return;
            const Point y = x + d;
            if (g.board[y] != EMPTY || g.regionMark[y] != 0) continue;
            if (g.pointStatus[y] == foreignCode && !passable(y, d)) continue;
            // The cell is marked before recursing, so it is never reached or counted twice.
            g.regionMark[y] = 1;
            ++count;
            from(y);
        }
    }
};

// The cells near s that would join it with another dead string of the same status.
bool deadNeighbourString(const GameState& g, Point s, int h) {
    // other() accepts a stone of another string with the same status h. It rejects the stone when
    // both strings are single stones, so two lone stones do not hold each other dead. It looks at
    // the four diagonals, and two steps out across an empty cell.
    const int own = g.stringId[s];
    const bool single = g.stringSize[own] == 1;
    auto other = [&](Point p) {
        if (!isStone(g.board[p]) || g.pointStatus[p] != h || g.stringId[p] == own) return false;
        return !(single && g.stringSize[g.stringId[p]] == 1);
    };
    for (int d : kDiagonal)
        if (other(s + d)) return true;
    for (int d : kOrthogonal)
        if (g.board[s + d] == EMPTY && other(s + 2 * d)) return true;
    return false;
}

// True when an opponent stone that is alive stands near the string of s (colour c).
bool livingOpponentNear(const GameState& g, Point s, int c) {
    // Scans the 9x9 playing area, from 132 (row 6, column 6) to 308 (row 14, column 14), for the
    // stones of the string. Around each one, an opponent stone counts as living in two cases: it
    // is one of the eight neighbours and has status above 5; or it has status above 0 and touches
    // an empty liberty of the string or stands beyond two empty cells in a line.
    const int o = opponent(c), id = g.stringId[s];
    auto living = [&](Point p, int above) { return g.board[p] == o && g.pointStatus[p] > above; };
    for (Point x = 132; x <= 308; ++x) {
        if (g.board[x] != c || g.stringId[x] != id) continue;
        for (int d : kEight)
            if (living(x + d, 5)) return true;
        for (int d : kOrthogonal) {
            const Point e = x + d;
            if (g.board[e] != EMPTY) continue;
            for (int f : kOrthogonal)
                if (e + f != x && living(e + f, 0)) return true;
            if (g.board[e + d] == EMPTY && living(e + 2 * d, 0)) return true;
        }
    }
    return false;
}

void setStatusOfString(GameState& g, int id, int value) {
    for (Point x = 132; x <= 308; ++x)
        if (isStone(g.board[x]) && g.stringId[x] == id) g.pointStatus[x] = value;
}

// Review step 1: unsettled groups with a low digit count as dead.
void markUnsettledDead(GameState& g) {
    // Negating moves the status below kDead, for example 2500 to -2500. Each stone is visited
    // once, so no status is flipped back.
    for (Point p = 132; p <= 308; ++p)
        if (isStone(g.board[p]) && g.pointStatus[p] > 2000 && g.stringGroupDigit[g.stringId[p]] < 3)
            g.pointStatus[p] = -g.pointStatus[p];
}

// Review step 2: small dead strings with no living opponent around are revived.
void reviveLonelyStrings(GameState& g) {
    // Status and colour are read at the string's most recent stone. A dead string of under seven
    // stones is revived to status 1 only when five tests all hold: no same-status string is near,
    // a string of 4 to 6 stones has one of the recognized shapes, stringHasRoom is false, and no
    // living opponent stone is near.
    forEachString(g, [&](Point s, int id) {
        const int c = g.board[s], h = g.pointStatus[s], size = g.stringSize[id];
        if (h >= kDead || size >= 7) return;
        if (deadNeighbourString(g, s, h)) return;
        if (size >= 4 && !smallStringShape(g, s, c, size)) return;
        if (stringHasRoom(g, s, c)) return;
        if (!livingOpponentNear(g, s, c)) setStatusOfString(g, id, 1);
    });
}

// Review step 3: a string that would recapture a dead neighbour is alive.
void reviveRecapturers(GameState& g) {
    forEachString(g, [&](Point s, int id) {
        // A 0 means no string to recapture. When the target string touches s with status below
        // -12, status 6 goes to s and to at most one same-coloured neighbour, not to the whole
        // string.
        const int target = g.recaptureOf[id];
        if (target == 0) return;
        bool found = false;
        for (int d : kOrthogonal) {
            const Point y = s + d;
            if (isStone(g.board[y]) && g.stringId[y] == target && g.pointStatus[y] < -12) found = true;
        }
        if (!found) return;
        g.pointStatus[s] = 6;
        for (int d : kOrthogonal) {
            if (g.board[s + d] == g.board[s]) {
                g.pointStatus[s + d] = 6;
                break;
            }
        }
    });
}

// Review step 4: two "dead" groups that hold each other are both alive.
void reviveMutualDead(GameState& g) {
    for (Point p = 132; p <= 308; ++p) {
        // A stone of status below -12 with more than one liberty is paired with the first adjacent
        // opponent stone that has the same properties. Every stone whose status equals either
        // value is then negated to positive, so the pair is revived once and never matched again.
        // Empty cells beside them above 3900 become 4500, which qualifiesForFill later refuses.
        if (!isStone(g.board[p]) || g.stringLiberties[p] <= 1) continue;
        const int a = g.pointStatus[p];
        if (a >= -12) continue;
        int v = 0;
        for (int d : kOrthogonal) {
            const Point n = p + d;
            if (g.board[n] == opponent(g.board[p]) && g.stringLiberties[n] > 1 && g.pointStatus[n] < -12) {
                v = g.pointStatus[n];
                break;
            }
        }
        if (v == 0) continue;
        for (Point x = 132; x <= 308; ++x) {
            if (!isStone(g.board[x]) || (g.pointStatus[x] != a && g.pointStatus[x] != v)) continue;
            g.pointStatus[x] = -g.pointStatus[x];
            for (int d : kOrthogonal)
                if (g.pointStatus[x + d] > 3900) g.pointStatus[x + d] = 4500;
        }
    }
}

// Review step 5: the empty points next to dead stones go to the side around them.
void markAroundDead(GameState& g) {
    forEachStone(g, [&](Point s) {
        // Each empty neighbour of a dead stone gets the opponent's provisional code: 3100 around
        // black, 3200 around white. When the dead stone is in atari and a living stone of its own
        // colour touches one of its liberties, the code is 3000 instead. Stones are visited from
        // the last move back, so a later write wins.
        if (g.pointStatus[s] >= kDead) return;
        const int c = g.board[s];
        int code = c == BLACK ? 3100 : 3200;
        if (g.stringLiberties[s] == 1) {
            for (int d : kOrthogonal) {
                const Point e = s + d;
                if (g.board[e] != EMPTY) continue;
                for (int f : kOrthogonal)
                    if (e + f != s && g.board[e + f] == c && g.pointStatus[e + f] > 0) code = 3000;
            }
        }
        for (int d : kOrthogonal)
            if (g.board[s + d] == EMPTY) g.pointStatus[s + d] = code;
    });
}

// ---- the estimate's area fill ----

struct AreaFill {
    GameState& g;
    // The walk fails on any stone of colour enemy. Cells that already hold provisional are neither
    // entered nor counted against the region.
    int enemy, provisional;

    // Whether the stone at n (next to q in direction d) is a string in atari flanked
    // on q's side by two cells of positive status.
    bool flankedAtari(Point q, int d) const {
        const Point n = q + d;
        if (!isStone(g.board[n]) || g.stringLiberties[n] != 1) return false;
        Point f1 = 0, f2 = 0;
        // f1 and f2 are q's two diagonal cells on n's side. For example, d = 21 gives q+20 and
        // q+22.
        if (d == 21) { f1 = q + 20; f2 = q + 22; }
        else if (d == -21) { f1 = q - 22; f2 = q - 20; }
        else if (d == 1) { f1 = q - 20; f2 = q + 22; }
        else { f1 = q - 22; f2 = q + 20; }
        return g.pointStatus[f1] >= 1 && g.pointStatus[f2] >= 1;
    }
    bool from(Point q) {
        // q is marked before its neighbours are looked at, so the recursion never comes back to
        // it. On failure the cells marked so far stay marked until finish clears them.
        g.regionMark[q] = 10;
        for (int d : kOrthogonal)
            if (g.board[q + d] == enemy || flankedAtari(q, d)) return false;
        for (int d : kOrthogonal) {
            const Point n = q + d;
            if (g.regionMark[n] != 0 || g.board[n] != EMPTY || g.pointStatus[n] == provisional) continue;
            if (!from(n)) return false;
        }
        return true;
    }
    // Clears regionMark over the visited cells, writing code on them when code != 0.
    void finish(Point q, int code) {
        g.regionMark[q] = 0;
        if (code != 0) {
            g.pointStatus[q] = code;
            g.fillMark[q] = code;
        }
        for (int d : kOrthogonal)
            if (g.regionMark[q + d] == 10) finish(q + d, code);
    }
};

void tryAreaFill(GameState& g, Point i, int enemy, int provisional, int area) {
    // A region that never meets the enemy gets area on every cell it covered, in both pointStatus
    // and fillMark. A failed walk only loses its marks. Example: a region that touches black
    // stones fails for enemy BLACK and keeps its old statuses.
    AreaFill fill{g, enemy, provisional};
    const bool ok = fill.from(i);
    fill.finish(i, ok ? area : 0);
}

bool qualifiesForFill(const GameState& g, Point i) {
    // A fill starts only from an empty cell not at 4500, the value reviveMutualDead writes. No
    // neighbour may be dead (negative status) or carry keyPointMark 50.
    if (g.board[i] != EMPTY || g.pointStatus[i] == 4500) return false;
    for (int d : kOrthogonal)
        if (g.pointStatus[i + d] < 0 || g.keyPointMark[i + d] == 50) return false;
    return true;
}

void areaFillPass(GameState& g) {
    // Scans the grid from 22 (row 1, column 1) to 418 (row 19, column 19), trying a white-area
    // fill and then a black-area fill from each qualifying cell. fillMark keeps a region already
    // claimed from being filled again from another of its cells. It also keeps a cell that just
    // became white area from being tried for black. t is re-read because the first fill may have
    // changed the status.
    for (Point i = 22; i <= 418; ++i) {
        if (!qualifiesForFill(g, i)) continue;
        const int s = g.pointStatus[i];
        if (g.fillMark[i] == 0 && s != 4000 && s != 3100) tryAreaFill(g, i, BLACK, 3100, 4000);
        const int t = g.pointStatus[i];
        if (g.fillMark[i] == 0 && t != 5000 && t != 3200) tryAreaFill(g, i, WHITE, 3200, 5000);
    }
    clearScratch(g.fillMark);
}

void firmAroundDead(GameState& g) {
    // Around each dead stone, orthogonal cells holding the code markAroundDead wrote (3100 around
    // black, 3200 around white) become firm area. Diagonal cells holding it become firm too when
    // both cells between them and the stone are empty. keyPointMark is cleared on every stone,
    // dead or not.
    forEachStone(g, [&](Point s) {
        if (g.pointStatus[s] < kDead) {
            const bool black = g.board[s] == BLACK;
            const int own = black ? 3100 : 3200, firm = black ? 4000 : 5000;
            for (int d : kOrthogonal)
                if (g.pointStatus[s + d] == own) g.pointStatus[s + d] = firm;
            for (int d : kDiagonal) {
                const Point x = s + d;
                const Point between1 = s + (d > 0 ? 21 : -21), between2 = x - (d > 0 ? 21 : -21);
                if (g.pointStatus[x] == own && g.board[between1] == EMPTY && g.board[between2] == EMPTY)
                    g.pointStatus[x] = firm;
            }
        }
        g.keyPointMark[s] = 0;
    });
}

// A neighbour that lets a provisional cell of colour side become firm area.
bool firmNeighbour(const GameState& g, Point n, int side, int provisional, int area, int deadBelow) {
    // 3300 is the status resetGame writes on every off-board cell, so the board edge never blocks
    // a promotion.
    const int v = g.pointStatus[n];
    if (v == provisional || v == 3300 || v == area) return true;
    if (g.board[n] == side && g.stringLiberties[n] > 1) return true;
    return g.board[n] == opponent(side) && v < deadBelow;
}

void promotionPass(GameState& g) {
    // Promotion happens in place during a single forward scan, so a cell promoted earlier already
    // counts as firm area when a later neighbour is tested.
    for (Point i = 22; i <= 418; ++i) {
        if (g.pointStatus[i] == 3100) {
            bool all = true;
            for (int d : kOrthogonal) all = all && firmNeighbour(g, i + d, WHITE, 3100, 4000, d == 1 ? 0 : kDead);
            if (all) g.pointStatus[i] = 4000;
        } else if (g.pointStatus[i] == 3200) {
            bool all = true;
            for (int d : kOrthogonal) all = all && firmNeighbour(g, i + d, BLACK, 3200, 5000, kDead);
            if (all) g.pointStatus[i] = 5000;
        }
    }
}

bool atariDiagonal(const GameState& g, Point l) {
    for (int d : kDiagonal) {
        const Point x = l + d;
        // A stone in atari with status -9 or above is not counted dead, so a liberty diagonal to
        // it is not claimed.
        if (isStone(g.board[x]) && g.stringLiberties[x] == 1 && g.pointStatus[x] >= -9) return true;
    }
    return false;
}

bool claimLiberty(GameState& g, Point l1, Point l2, int own) {
    // l1 is claimed only when l2 is below 3900 and not own, and l1 itself is above 3900.
    // keyPointMark 26 is written only on a cell with no mark yet.
    if (g.pointStatus[l2] < 3900 && g.pointStatus[l2] != own && g.pointStatus[l1] > 3900 && !atariDiagonal(g, l1)) {
        g.pointStatus[l1] = own;
        if (g.keyPointMark[l1] == 0) g.keyPointMark[l1] = 26;
        return true;
    }
    return false;
}

void twoLibertyClaims(GameState& g) {
    forEachString(g, [&](Point s, int id) {
        // Only living strings with exactly two recorded liberties take part. The string claims l1
        // for its own colour's provisional code (3200 black, 3100 white), and tries l2 only when
        // l1 is refused.
        if (g.stringLiberties[s] != 2 || g.pointStatus[s] <= 0) return;
        const Point l1 = g.twoLibertyFirst[id], l2 = g.twoLibertySecond[id];
        if (l1 <= 0 || l2 <= 0) return;
        const int own = g.board[s] == BLACK ? 3200 : 3100;
        if (!claimLiberty(g, l1, l2, own)) claimLiberty(g, l2, l1, own);
    });
}

}  // namespace

bool smallStringShape(const GameState& g, Point s, int c, int size) {
    const Around a{g, c};
    switch (size) {
        case 4: return squareFour(a, s) || teeFour(a, s) || bentFour(a, s);
        case 5: return crossFive(a, s) || blockFive(a, s);
        case 6: return rabbitySix(a, s);
        default: return false;
    }
}

// A diagonal stone of c with an empty cell between it and s gives false before any walk. s is
// marked first so it is never counted. The answer is true only when at least seven empty cells are
// reached.
bool stringHasRoom(GameState& g, Point s, int c) {
    for (int d : kDiagonal) {
        const Point x = s + d;
        const Point b1 = s + (d > 0 ? 21 : -21), b2 = x - (d > 0 ? 21 : -21);
        if (g.board[x] == c && (g.board[b1] == EMPTY || g.board[b2] == EMPTY)) return false;
    }
    RoomFill fill{g, c == BLACK ? 3100 : 3200};
    g.regionMark[s] = 1;
    fill.from(s);
    clearScratch(g.regionMark);
    return fill.count > 6;
}

void reviewDeadGroups(GameState& g) {
    // The order matters. markUnsettledDead creates the dead statuses the revive steps test, and
    // markAroundDead runs last, so only stones still dead mark their surroundings.
    markUnsettledDead(g);
    reviveLonelyStrings(g);
    reviveRecapturers(g);
    reviveMutualDead(g);
    markAroundDead(g);
}

void estimateArea(GameState& g) {
    if (g.moveCount <= 1) return;
    // areaFillPass needs the provisional codes markAroundDead wrote, and the later steps upgrade
    // or claim cells that the fill has already settled.
    reviewDeadGroups(g);
    areaFillPass(g);
    firmAroundDead(g);
    promotionPass(g);
    twoLibertyClaims(g);
}

void scoreEstimate(GameState& g) {
    g.blackScore = g.whiteScore = 0;
    // Each dead string is counted once: its first stone met marks the whole string in regionMark,
    // so its other stones are skipped. Example: a dead black string of three stones adds 6 to
    // whiteScore.
    forEachStone(g, [&](Point s) {
        if (g.pointStatus[s] >= kDead || g.regionMark[s] != 0) return;
        const int id = g.stringId[s];
        int stones = 0;
        for (Point x = 132; x <= 308; ++x) {
            if (g.board[x] == g.board[s] && g.stringId[x] == id) {
                g.regionMark[x] = 1;
                ++stones;
            }
        }
        (g.board[s] == BLACK ? g.whiteScore : g.blackScore) += 2 * stones;
    });
    clearScratch(g.regionMark);
    // Only empty cells count as area, 4000 for white and 5000 for black.
    for (Point i = 22; i <= 418; ++i) {
        if (g.board[i] != EMPTY) continue;
        if (g.pointStatus[i] == 4000) ++g.whiteScore;
        else if (g.pointStatus[i] == 5000) ++g.blackScore;
    }
    g.whiteScore += g.whitePrisoners;
    g.blackScore += g.blackPrisoners;
}

int scoreFor(GameState& g, int c) {
    // evaluationCount counts every evaluation. Example: whiteScore 20, blackScore 15 and c = WHITE
    // give margin 5, which is returned as -5 at searchDepth 1 and as 5 at depth 2.
    ++g.evaluationCount;
    scoreEstimate(g);
    const int margin = c == WHITE ? g.whiteScore - g.blackScore : g.blackScore - g.whiteScore;
    return g.searchDepth % 2 != 0 ? -margin : margin;
}

}  // namespace rules
