#pragma once
// Saving the game as a record from the record-information layout of the settings dialog.

#include <filesystem>

#include "records/record_file.h"
#include "rules/game_state.h"

namespace ui {

class Form2;

// The record-information fields and result options of the dialog, as the writer takes them.
records::RecordInfo recordInfoFrom(const Form2& dialog);

// Saves the game as the next record in the kifu folder below `base`, with its catalogue
// line. False when the save failed (the user has been told; nothing was counted).
bool saveGameRecord(rules::GameState& g, const Form2& dialog, const std::filesystem::path& base);

}  // namespace ui
