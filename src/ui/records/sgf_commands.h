#pragma once
// The ファイル menu's commands for other Go programs: writing a game or a saved record
// as standard SGF, and taking another program's SGF file into the record list.

#include <QObject>
#include <QString>
#include <functional>

#include "platform/screen.h"
#include "rules/game_state.h"

class QMenu;
class QWidget;

namespace ui {

class Form3;

class SgfCommands final : public QObject {
    Q_OBJECT
public:
    // Adds the two items to `fileMenu` (before its last item, the program's end).
    SgfCommands(QMenu* fileMenu, QWidget* window, rules::GameState& g, platform::Screen& screen, Form3& list);

    // Writes the game on the board, or, with none, a record chosen in the record list.
    void exportCommand();
    // Takes an SGF file into the catalogue as a new record.
    void importCommand();

    // The file choosers; by default Qt file dialogs. Tests replace them (empty = cancelled).
    std::function<QString(const QString& suggested)> chooseExportPath;
    std::function<QString()> chooseImportPath;

private:
    // The standard SGF of the game on the board, or of a record chosen in the list; empty when none.
    std::string chosenGameText();

    QWidget* window_;
    rules::GameState& g_;
    platform::Screen& screen_;
    Form3& list_;
};

}  // namespace ui
