#pragma once
// GameState: the one record of a game and of the computer player. It is a value
// (no globals): whoever runs a game allocates one on the heap and passes it by
// reference. Board-shaped arrays use the padded 21x21 grid: point = 21 * a + b,
// board points have a and b in 6..14 (points 132..308).

#include <array>
#include <cstdint>
#include <random>
#include <source_location>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "rules/state_analysis.h"
#include "rules/state_choice.h"
#include "rules/state_tactics.h"

namespace rules {

using Point = int;

inline constexpr int EMPTY = 0;
inline constexpr int BLACK = 1;
inline constexpr int WHITE = 5;
inline constexpr int BORDER = -50;

inline constexpr int kGridCells = 441;       // a whole board-shaped array
inline constexpr int kClearCells = 419;      // scratch arrays are cleared over cells 0..418
inline constexpr int kStringSlots = 182;     // per-string tables, string numbers 1..181
inline constexpr int kMoveSlots = 500;       // moveList holds moves 1..499
inline constexpr int kCaptureSlots = 250;    // captureLog entries 1..249
inline constexpr int kStackSlots = 250;      // stoneStack entries 1..249
inline constexpr int kKnowledgeValues = 593999;
inline constexpr int kMaxMoves = 440;        // moveClock is indexed by move number 0..440

// Marks kept in stringId on empty points.
inline constexpr int MARK_SUICIDE = 1501;
inline constexpr int MARK_KO = 600;
inline constexpr int MARK_OWN_EYE = 1500;
inline constexpr int MARK_SELF_ATARI = 1497;
inline constexpr int MARK_PASS_REFUSED = 1498;
inline constexpr int MARK_RECAPTURE = 430;

// The opponent of colour c (1 <-> 5).
constexpr int opponent(int c) { return c ^ 4; }

using Grid = std::array<int, kGridCells>;
using StringTable = std::array<int, kStringSlots>;

// One proposal to the candidate list: the point, its score and the source line that made it.
struct ProposalNote {
    Point point = 0;
    int score = 0;
    std::source_location from;
};

struct GameState {
    // ---- move and capture lists ----
    std::array<int, kMoveSlots> moveList{};        // point of move n at [n]; 0 = pass; [0] always 0
    std::array<int, kMoveSlots> recordMoveList{};  // the loaded record's complete move list
    std::array<int, kCaptureSlots> captureLog{};   // move * 10000 + point * 10 + koFlag
    std::array<int, kStackSlots> stoneStack{};     // entries [1..stackTop]

    // ---- board-shaped arrays ----
    Grid board{};            // EMPTY, BLACK, WHITE, BORDER (2 = temporary marker)
    Grid stringLiberties{};  // liberty count of each stone's string
    Grid stringId{};         // string number of a stone; a mark on an empty point; -50 off-board
    Grid pointStatus{};      // classification by the analysis pass; 3300 off-board
    Grid keyPointMark{};     // key-point marks of the analysis pass
    Grid regionMark{};       // scratch of the empty-region fill; 0 between uses
    Grid fillMark{};         // scratch of the string fills; 0 between uses
    Grid engineMark{};       // scratch of the engine; 0 between moves
    Grid trialStringId{};    // the tactical reading's own string numbers
    Grid trialLiberties{};   // the tactical reading's own liberty counts
    Grid eyeRegionCode{};    // codes of enclosed empty regions
    Grid rowOf{};            // a = point / 21
    Grid colOf{};            // b = point % 21
    Grid rowEdgeDist{};      // 1..5 on board: distance of a from the nearer edge; 0 off-board
    Grid colEdgeDist{};      // the same for b
    Grid edgeLine{};         // min of the two: 1 = first line .. 5 = centre; 0 off-board
    Grid moveClock{};        // indexed by move number: clock reading in ms kept for that move
    std::array<Grid, 4> selectorSnapshot{};  // the move selector's copies of analysis tables

    std::array<int, 10> candidateScore{};
    std::array<int, 10> candidatePoint{};
    std::array<int, 50> spareList{};

    // ---- the 33 per-string tables, indexed by string number 1..181 ----
    StringTable stringSize{};          // 0
    StringTable groupSize{};           // 1
    StringTable atariLiberty{};        // 2
    StringTable atariIsKo{};           // 3
    StringTable stringWork4{};         // 4  (engine working table)
    StringTable atariEscape{};         // 5
    StringTable smallGroupDone{};      // 6
    StringTable recaptureOf{};         // 7
    StringTable twoLibertyFirst{};     // 8
    StringTable twoLibertySecond{};    // 9
    StringTable stringWork10{};        // 10 (engine working table)
    StringTable stringGroupDigit{};    // 11
    StringTable weakGroupPriority{};   // 12
    StringTable linkBreakFlag{};       // 13
    StringTable weakNeighbourSize{};   // 14
    StringTable stringWork15{};        // 15 (engine working table)
    StringTable enclosingGroup{};      // 16
    StringTable stringGroupCode{};     // 17
    StringTable eyeShapeMark{};        // 18
    StringTable atariNeighbour{};      // 19
    StringTable koSideString{};        // 20
    std::array<StringTable, 12> selectorStringSnapshot{};  // 21..32
    StringTable eyeRulePoint{};  // a point the one-point-eye rules recorded for the string; 0 none

    std::array<int, 10> searchBounds{};     // -1000, +1000, ... after a reset
    std::array<int, 10> lookAheadValues{};
    std::array<int, 500> lookAheadArea{};
    std::array<int, 100> spareArea{};

    std::array<int, kKnowledgeValues> knowledgeStore{};
    std::array<int, 42> knowledgeCounts{};
    int knowledgeCursor = 0;
    std::array<int, 7> orientationCursor{};

    // ---- text fields (UTF-8 inside the program) ----
    std::string blackName, whiteName, resultText, dateText, assessmentText, clockText,
        handicapText, programDir, placeName, ruleName, eventName, gameName,
        boardSizeText, timeLimitText, komiText;

    // ---- scalars: moves ----
    int moveCount = 0;
    int recordLength = 0;
    int chosenMove = 0;
    // captures
    int captureCount = 0;
    int blackPrisoners = 0;
    int whitePrisoners = 0;
    // set-up
    int playMode = 0;        // 0 idle/over, 1 against the computer, 2 record input/editing, 3 two humans
    int handicap = 0;        // 0 even (komi 5.5), 1 定先, 2..29 free handicap stones
    int computerIsBlack = 0;
    std::uint8_t computerIsBlackByte = 0;
    int computerColour = 0;
    int humanColour = 0;
    int lookAheadLevel = 1;
    int placingHandicap = 0;
    // end of game
    int endPhase = 0;        // 0 playing/idle, 1 over, 2 dead-stone removal, 3 counted
    int recordSaved = 0;
    // score
    int blackScore = 0;
    int whiteScore = 0;
    int assessedMargin = 0;
    int stringTotal = 0;
    // clocks
    int clockRunning = 0;
    int computerClock = 0;
    int humanClock = 0;
    int blackClock = 0;
    int whiteClock = 0;
    std::int64_t thinkStartTick = 0;
    // display
    int cursorX = 107;
    int cursorY = 39;
    int showMoveNumbers = 0;
    int showAssessment = 0;
    int autoReplay = 0;
    int quietStep = 0;
    int boardBusy = 0;
    int thinkMoveCount = 0;
    // engine (look-ahead)
    int searchDepth = 0;
    int cutFlag = 0;
    int pickCount = 0;
    int pickSlots = 0;
    int trustSingleCandidate = 0;
    int showSearch = 0;
    std::uint8_t abortSearch = 0;
    int evaluationCount = 0;
    // fill registers
    int fillColour = 0;
    int fillOther = 0;
    int fillCount = 0;
    int fillTally = 0;
    int libertyA = 0;
    int libertyB = 0;
    int libertyC = 0;
    int fillStones = 0;
    int stackTop = 0;

    // ---- scalars of the engine parts; reset to their defaults by resetGame ----
    TacticsScalars tactics{};
    AnalysisScalars analysis{};
    ChoiceScalars choice{};

    // ---- constants, set once by initGameState ----
    int gridSpacing = 41;
    int gridOriginX = 66;
    int gridOriginY = -2;
    int coord1 = 6, coord2 = 7, coord3 = 8, coord4 = 9, coord5 = 10, coord6 = 11,
        coord7 = 12, coord8 = 13, coord9 = 14, coordCentre = 10;
    int filePointShift = 110;
    int cornerReferencePoint = 100;
    int fileLineShift = 5;

    // ---- outside the record proper ----
    std::mt19937 rng{};                                   // seeded by initGameState
    platform::Screen* screen = &platform::silentScreen();  // never null
    // When set, every proposal to the candidate list at the root is written here, with
    // the source line that made it (the GTP engine's explanation of a choice).
    std::vector<ProposalNote>* proposalLog = nullptr;
};

// Fills the geometry tables and constants, the fixed text defaults, the date and
// program folder, and seeds the random generator with the time of day.
void initGameState(GameState& g, const std::string& programPath = {});

// Starts a new game: clears every game, clock, display, fill and engine scalar and
// array (not the knowledge store), marks the off-board cells and resets the names.
void resetGame(GameState& g);

// Checks the scratch state after a computer move; reports in Label19/20/11 only.
// Returns the number of problems found (0 when all is well).
int checkIntegrity(GameState& g);

// Today's date as yyyy/mm/dd (the record's date text).
std::string todayText();

// True for a point of the 9x9 board.
inline bool onBoard(const GameState& g, Point p) { return p >= 0 && p < kGridCells && g.edgeLine[p] != 0; }

}  // namespace rules
