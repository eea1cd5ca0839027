/*
 * Adds SGF export and import items to the file menu and carries them out. Export uses the game on
 * the board when it has moves. Otherwise it runs the record list dialog modally and converts the
 * selected record, then asks for a path and writes the text. Import asks for a file and passes it
 * to records::importRecord with the list's base folder. The file choosers are replaceable function
 * members, set to Qt dialogs in the constructor.
 */
#include "ui/records/sgf_commands.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>

#include "records/sgf_exchange.h"
#include "ui/records/record_list.h"

namespace ui {

SgfCommands::SgfCommands(QMenu* fileMenu, QWidget* window, rules::GameState& g, platform::Screen& screen, Form3& list)
    : QObject(window), window_(window), g_(g), screen_(screen), list_(list) {
    // The items go before the menu's last action. With an empty menu, last is null and
    // insertAction appends them. The resulting order is export, import, separator.
    QAction* last = fileMenu->actions().isEmpty() ? nullptr : fileMenu->actions().back();
    auto* exportItem = new QAction("SGF 形式で書き出す(&E)...", fileMenu);
    exportItem->setObjectName("KFE");
    auto* importItem = new QAction("SGF 棋譜を取り込む(&I)...", fileMenu);
    importItem->setObjectName("KFI");
    fileMenu->insertAction(last, exportItem);
    fileMenu->insertAction(last, importItem);
    fileMenu->insertSeparator(last);
    connect(exportItem, &QAction::triggered, this, &SgfCommands::exportCommand);
    connect(importItem, &QAction::triggered, this, &SgfCommands::importCommand);
    chooseExportPath = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(window_, "SGF 形式で書き出す", suggested, "SGF 棋譜 (*.sgf)");
    };
    chooseImportPath = [this] {
        return QFileDialog::getOpenFileName(window_, "SGF 棋譜を取り込む", QString(), "SGF 棋譜 (*.sgf);;すべてのファイル (*)");
    };
}

std::string SgfCommands::chosenGameText() {
    // A game with moves on the board takes precedence over saved records and is exported with the
    // program's komi.
    if (g_.moveCount > 0) return records::standardSgf(records::exportGameOf(g_, records::programKomi(g_)));
    if (!list_.fillRecordList()) return {};
    list_.showRecordListControls();
    if (list_.exec() != QDialog::Accepted) return {};
    const int i = list_.ListBox1->currentRow();
    // Row 0 and even rows are separators; odd row i is record i / 2 + 1.
    if (i <= 0 || i % 2 == 0) {
        screen_.playClick();
        screen_.showNotice("棋譜は選択されていません！");
        return {};
    }
    records::ParsedRecord r;
    const auto status = records::parseEntryRecord(list_.base(), i / 2 + 1, r);
    if (status != records::ReadStatus::Ok) {
        screen_.playClick();
        screen_.showNotice(records::readFailureNotice(status));
        return {};
    }
    return records::standardSgf(records::exportGameOf(r));
}

void SgfCommands::exportCommand() {
    const std::string text = chosenGameText();
    // Empty text means nothing was chosen, and any notice has already been shown.
    if (text.empty()) return;
    const QString path = chooseExportPath("gomaru.sgf");
    if (path.isEmpty()) return;
    screen_.playClick();
    if (!records::writeStandardSgf(path.toStdString(), text)) {
        screen_.showNotice("SGF ファイルに書き出せません！");
        return;
    }
    screen_.showNotice("SGF ファイルに書き出しました");
}

void SgfCommands::importCommand() {
    const QString path = chooseImportPath();
    if (path.isEmpty()) return;
    // A copy of the list's counters is passed, so the list's own counters stay untouched;
    // fillRecordList reads them again from the catalogue.
    records::CatalogueCounters counters = list_.counters();
    records::importRecord(screen_, list_.base(), counters, path.toStdString());
}

}  // namespace ui
