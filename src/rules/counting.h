#pragma once
// The final count after a game: removing dead stones by clicking (with undo), the
// territory count, the score and result texts, and the result for the record dialog.
// Also the text of the computer's own expected result.

#include <functional>
#include <string>

#include "rules/game_state.h"

namespace rules {

// What the record dialog shows of a counted result (Panel6 and its controls).
struct RecordResultFields {
    bool detailsShown = true;   // Panel6 (the margin option and field) visible
    bool byMargin = false;      // RadioButton10: won by a margin
    bool jigo = false;          // RadioButton7 "持 碁"
    bool blackWins = false;     // RadioButton5 "黒勝ち"
    bool whiteWins = false;     // RadioButton6 "白勝ち"
    std::string marginText;     // Edit10
};

// Takes the string at p off as dead (stone stack entry string + 1000 * colour,
// prisoners to the opponent); nothing happens on an empty point. Returns 1 if removed.
int removeDeadStringAt(GameState& g, Point p);

// The same at the cursor point (left click or Enter during the removal).
int removeDeadString(GameState& g);

// Puts the last removed string back; nothing happens when none was removed.
void undoDeadString(GameState& g);

// Counts every empty region bordered by one colour only into blackScore and
// whiteScore (prisoners not included).
void countTerritory(GameState& g);

// The count after the removal: endPhase 3, territory plus prisoners, the status
// lines and result. Returns what the record dialog is to show.
RecordResultFields countAfterRemoval(GameState& g);

// After the count (and the save prompt): new captions, the removed stones back on
// the board with the prisoner fields as before the removal, the closing words (which
// differ after a game against the computer; playMode is already 0 by then).
void closeCount(GameState& g, bool againstComputer);

// The whole final count: countAfterRemoval, then offerToSave (the save prompt and
// the record dialog, owned by the window), then closeCount.
void finishCount(GameState& g, bool againstComputer,
                 const std::function<void(const RecordResultFields&)>& offerToSave);

// Label11 with both scores, assessedMargin, resultLine, Label13 with the result.
void showCount(GameState& g);

// assessmentText (and resultText after a game) from assessedMargin; in even games
// assessedMargin becomes the margin minus the komi's 5.
void resultLine(GameState& g);

// The record dialog's result fields for a margin m (black minus white, before komi).
RecordResultFields resultIntoDialog(const GameState& g, int m);

// The computer's expected result as a text, for a margin a from the computer's side.
std::string estimateText(const GameState& g, int a);

}  // namespace rules
