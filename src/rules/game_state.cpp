/*
 * Sets up and checks the shared GameState. initGameState builds the per-point geometry of the
 * 21-wide grid, fills the default texts and date, and seeds the random generator. resetGame starts
 * a game: it zeroes every per-game scalar and array but keeps the cursor, the level, the last
 * scores and the geometry, then marks each off-board cell as BORDER with status 3300.
 * checkIntegrity tests that the scratch marks are clear, the stack and search depth are back at
 * zero, and the geometry and border still hold. It reports each problem in a status label.
 */
#include "rules/game_state.h"

#include <chrono>
#include <ctime>

namespace rules {

namespace {

// Distance 1..5 of a board line from the nearer edge (line 1 = the edge).
int edgeDistance(int line) { return line > 10 ? 15 - line : line - 5; }

bool onBoardLine(int line) { return line >= 6 && line <= 14; }

// edgeLine is the smaller of the two edge distances: 1 on the outer line and 5 at the centre
// point. It stays 0 off the board, and resetGame and checkIntegrity use that to find border cells.
// Example: p = 132 is row 6, column 6, with edgeLine 1.
void buildGeometry(GameState& g) {
    g.rowOf.fill(0);
    g.colOf.fill(0);
    g.rowEdgeDist.fill(0);
    g.colEdgeDist.fill(0);
    g.edgeLine.fill(0);
    for (int p = 0; p < kGridCells; ++p) {
        const int a = p / 21, b = p % 21;
        g.rowOf[p] = a;
        g.colOf[p] = b;
        if (onBoardLine(a) && onBoardLine(b)) {
            g.rowEdgeDist[p] = edgeDistance(a);
            g.colEdgeDist[p] = edgeDistance(b);
            g.edgeLine[p] = g.colEdgeDist[p] < g.rowEdgeDist[p] ? g.colEdgeDist[p] : g.rowEdgeDist[p];
        }
    }
}

// The folder part of a program path, up to and including the last separator.
std::string folderOf(const std::string& path) {
    // Cuts after the last '/', '\\' or ':'. A path with none of them gives an empty folder.
    const auto cut = path.find_last_of("/\\:");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

}  // namespace

// Formats the local time as year/month/day with a four-digit year. localtime_r writes into a tm
// owned by this function.
std::string todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y/%m/%d", &local);
    return text;
}

void initGameState(GameState& g, const std::string& programPath) {
    for (std::string* t : {&g.blackName, &g.whiteName, &g.resultText, &g.dateText, &g.assessmentText,
                           &g.clockText, &g.handicapText, &g.programDir, &g.placeName, &g.ruleName,
                           &g.eventName, &g.gameName, &g.boardSizeText, &g.timeLimitText, &g.komiText})
        t->clear();
    buildGeometry(g);
    g.gridSpacing = 41;
    g.gridOriginX = 66;
    g.gridOriginY = -2;
    g.coord1 = 6; g.coord2 = 7; g.coord3 = 8; g.coord4 = 9; g.coord5 = 10;
    g.coord6 = 11; g.coord7 = 12; g.coord8 = 13; g.coord9 = 14; g.coordCentre = 10;
    g.filePointShift = 110;
    g.cornerReferencePoint = 100;
    g.fileLineShift = 5;
    g.cursorX = 107;
    g.cursorY = 39;
    g.lookAheadLevel = 1;
    g.placeName = "地球";
    g.ruleName = "日本ルール";
    g.eventName = "囲碁大会";
    g.gameName = "仲良し対局";
    g.boardSizeText = "9";
    g.timeLimitText = "50";
    g.komiText = "5.5";
    // A four-digit year: prefixing "19" to a two-digit year would date games 1926.
    g.dateText = todayText();
    g.programDir = folderOf(programPath);
    // Seeding from the clock gives a different random sequence on each start.
    const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
    g.rng.seed(static_cast<std::uint32_t>(seed));
}

void resetGame(GameState& g) {
    // Scalars: everything but the cursor, the level, the last scores and the constants.
    const int cursorX = g.cursorX, cursorY = g.cursorY, level = g.lookAheadLevel;
    const int blackScore = g.blackScore, whiteScore = g.whiteScore;
    g.moveCount = g.recordLength = g.chosenMove = 0;
    g.captureCount = g.blackPrisoners = g.whitePrisoners = 0;
    g.playMode = g.handicap = g.computerIsBlack = 0;
    g.computerIsBlackByte = 0;
    g.computerColour = g.humanColour = g.placingHandicap = 0;
    g.endPhase = g.recordSaved = g.assessedMargin = g.stringTotal = 0;
    g.clockRunning = g.computerClock = g.humanClock = g.blackClock = g.whiteClock = 0;
    g.thinkStartTick = 0;
    g.showMoveNumbers = g.showAssessment = g.autoReplay = g.quietStep = g.boardBusy = g.thinkMoveCount = 0;
    g.searchDepth = g.cutFlag = g.pickCount = g.pickSlots = g.trustSingleCandidate = g.showSearch = 0;
    g.abortSearch = 0;
    g.evaluationCount = 0;
    g.fillColour = g.fillOther = g.fillCount = g.fillTally = 0;
    g.libertyA = g.libertyB = g.libertyC = g.fillStones = g.stackTop = 0;
    g.tactics = {};
    g.analysis = {};
    g.choice = {};
    g.cursorX = cursorX;
    g.cursorY = cursorY;
    g.lookAheadLevel = level;
    g.blackScore = blackScore;
    g.whiteScore = whiteScore;
    g.blackName = g.whiteName = "碁丸";

    // Arrays (the geometry tables and the knowledge store are kept).
    for (Grid* grid : {&g.board, &g.stringLiberties, &g.stringId, &g.pointStatus, &g.keyPointMark,
                       &g.regionMark, &g.fillMark, &g.engineMark, &g.trialStringId, &g.trialLiberties,
                       &g.eyeRegionCode, &g.moveClock})
        grid->fill(0);
    for (Grid& grid : g.selectorSnapshot) grid.fill(0);
    g.recordMoveList.fill(0);
    g.moveList.fill(0);
    g.captureLog.fill(0);
    g.stoneStack.fill(0);
    g.candidateScore.fill(0);
    g.candidatePoint.fill(0);
    g.spareList.fill(0);
    for (StringTable* t : {&g.stringSize, &g.groupSize, &g.atariLiberty, &g.atariIsKo, &g.stringWork4,
                           &g.atariEscape, &g.smallGroupDone, &g.recaptureOf, &g.twoLibertyFirst,
                           &g.twoLibertySecond, &g.stringWork10, &g.stringGroupDigit, &g.weakGroupPriority,
                           &g.linkBreakFlag, &g.weakNeighbourSize, &g.stringWork15, &g.enclosingGroup,
                           &g.stringGroupCode, &g.eyeShapeMark, &g.atariNeighbour, &g.koSideString,
                           &g.eyeRulePoint})
        t->fill(0);
    for (StringTable& t : g.selectorStringSnapshot) t.fill(0);
    g.lookAheadArea.fill(0);
    g.spareArea.fill(0);
    g.knowledgeCounts.fill(0);

    // Cells with edgeLine 0 lie off the 9x9 board. They get BORDER in board and stringId and
    // status 3300, the values checkIntegrity expects there.
    for (int p = 0; p < kGridCells; ++p) {
        if (g.edgeLine[p] == 0) {
            g.board[p] = BORDER;
            g.stringId[p] = BORDER;
            g.pointStatus[p] = 3300;
        }
    }
    // searchBounds alternates -1000 and +1000, starting with -1000 at index 0.
    for (int i = 0; i < 10; ++i) {
        g.searchBounds[i] = i % 2 == 0 ? -1000 : 1000;
        g.lookAheadValues[i] = 0;
    }
    g.handicapText = "互先 (コミ5目半)";
    g.resultText = "勝負不明";
}

int checkIntegrity(GameState& g) {
    // Nothing is checked before the first move. Each failed test writes to a status label and adds
    // one problem.
    if (g.moveCount == 0) return 0;
    int problems = 0;
    if (g.stackTop != 0 || g.searchDepth != 0) {
        g.screen->setText("Label19", "kg-dep error !");
        ++problems;
    }
    for (int i = 0; i < 10; ++i) {
        if (g.candidateScore[i] != 0 || g.candidatePoint[i] != 0) {
            g.screen->setText("Label20", "kati error !");
            ++problems;
            break;
        }
    }
    for (int c = 0; c < kGridCells; ++c) {
        const int v = g.board[c];
        bool bad = g.regionMark[c] != 0 || g.fillMark[c] != 0 || g.engineMark[c] != 0;
        // A board value must be 0 or below, BLACK or WHITE.
        bad |= !(v <= 0 || v == BLACK || v == WHITE);
        bad |= g.rowOf[c] != c / 21 || g.colOf[c] != c % 21;
        bad |= g.rowEdgeDist[c] < 0 || g.rowEdgeDist[c] > 5 || g.colEdgeDist[c] < 0 ||
               g.colEdgeDist[c] > 5 || g.edgeLine[c] < 0 || g.edgeLine[c] > 5;
        bad |= v == EMPTY && g.stringLiberties[c] != 0;
        if (g.edgeLine[c] == 0)
            bad |= v != BORDER || g.stringId[c] != BORDER || g.pointStatus[c] != 3300 || g.stringLiberties[c] != 0;
        // A failing cell is reported with its grid number after the message, so each bad cell
        // counts as one problem.
        if (bad) {
            g.screen->setText("Label11", "shan error !" + std::to_string(c));
            ++problems;
        }
    }
    return problems;
}

}  // namespace rules
