/*
 * Turns the record-information fields and result buttons of the Form2 dialog into a
 * records::RecordInfo and passes it, with the game, to records::saveRecord.
 */
#include "ui/record_saving.h"

#include <QLineEdit>
#include <QRadioButton>

#include "records/catalogue.h"
#include "ui/form2.h"

namespace ui {

namespace {

std::string text(const QLineEdit* edit) { return edit->text().toStdString(); }

// The buttons are tested in this order, so when none of RadioButton8, 7 or 5 is checked the result
// is a white win.
records::Outcome outcomeOf(const Form2& d) {
    if (d.RadioButton8->isChecked()) return records::Outcome::Unknown;
    if (d.RadioButton7->isChecked()) return records::Outcome::Jigo;
    if (d.RadioButton5->isChecked()) return records::Outcome::BlackWins;
    return records::Outcome::WhiteWins;
}

}  // namespace

records::RecordInfo recordInfoFrom(const Form2& d) {
    records::RecordInfo info;
    info.blackName = text(d.Edit2);
    info.whiteName = text(d.Edit3);
    info.date = text(d.Edit4);
    info.place = text(d.Edit6);
    info.komi = text(d.Edit5);
    info.timeLimit = text(d.Edit11);
    info.rule = text(d.Edit9);
    info.event = text(d.Edit7);
    info.gameName = text(d.Edit8);
    info.outcome = outcomeOf(d);
    info.byResignation = d.RadioButton9->isChecked();
    info.margin = text(d.Edit10);
    return info;
}

bool saveGameRecord(rules::GameState& g, const Form2& dialog, const std::filesystem::path& base) {
    // A fresh set of counters is made for each call; nothing written into them outlives the save.
    records::CatalogueCounters counters;
    return records::saveRecord(g, recordInfoFrom(dialog), base, counters);
}

}  // namespace ui
