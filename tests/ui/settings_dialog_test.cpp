// The settings dialog on its own: which panels each choice shows, the handicap it
// reports, the komi text, and the record-information layout.

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "ui/form2.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

// The fixture reaches the main window's settings dialog directly, so its panels are checked
// without opening it as a modal window.
class SettingsDialog : public WindowTest {
protected:
    ui::Form2& dialog() { return window->form2(); }
};

TEST_F(SettingsDialog, ChoicesShowTheirPanelsAndSetTheKomiText) {
    ui::Form2& d = dialog();
    // Right after preparation only Panel2 of the three choice panels is visible.
    d.prepareSettingsDialog();
    EXPECT_FALSE(d.Panel2->isHidden());
    EXPECT_TRUE(d.Panel3->isHidden());
    EXPECT_TRUE(d.Panel4->isHidden());
    d.RadioButton12->click();
    EXPECT_TRUE(d.Panel2->isHidden());
    EXPECT_FALSE(d.Panel3->isHidden());
    // RadioButton2 brings up the handicap list ListBox1. Until an item is chosen the handicap
    // stays 0 and the komi text keeps its previous value.
    d.RadioButton2->click();
    EXPECT_FALSE(d.ListBox1->isHidden());
    EXPECT_EQ(d.chosenHandicap(), 0);  // nothing selected yet: an even game
    EXPECT_EQ(d.Edit5->text(), "5.5");  // and the komi text stays
    // The handicap is the selected row plus one. Row 0 gives 1, and the click signal also rewrites
    // the komi text.
    d.ListBox1->item(0)->setSelected(true);
    emit d.ListBox1->itemClicked(d.ListBox1->item(0));
    EXPECT_EQ(d.chosenHandicap(), 1);
    EXPECT_EQ(d.Edit5->text(), "なし");
    // No click signal is sent here, yet the handicap becomes 30. chosenHandicap therefore reads
    // the current selection rather than a value stored on click.
    d.ListBox1->item(29)->setSelected(true);  // the blank last item
    EXPECT_EQ(d.chosenHandicap(), 30);
    // RadioButton1 hides the list and reports 0 whatever row is still selected. It also resets the
    // komi text.
    d.RadioButton1->click();
    EXPECT_TRUE(d.ListBox1->isHidden());
    EXPECT_EQ(d.chosenHandicap(), 0);
    EXPECT_EQ(d.Edit5->text(), "5目半");
    // Row 2 reads 3 stones, matching the row-plus-one rule.
    ASSERT_EQ(d.ListBox1->count(), 30);
    EXPECT_EQ(d.ListBox1->item(2)->text().toStdString(), " ３  子");
}

TEST_F(SettingsDialog, RecordLayoutShowsNamesAndResultDetails) {
    ui::Form2& d = dialog();
    // The two names fill Edit2 and Edit3. The record layout hides the choice panels and disables
    // RadioButton1.
    d.prepareInfoDialog("太郎", "花子");
    EXPECT_TRUE(d.Panel1->isHidden());
    EXPECT_TRUE(d.Panel2->isHidden());
    EXPECT_FALSE(d.Panel4->isHidden());
    EXPECT_FALSE(d.Panel5->isHidden());
    EXPECT_FALSE(d.RadioButton1->isEnabled());
    EXPECT_EQ(d.Edit2->text(), "太郎");
    EXPECT_EQ(d.Edit3->text(), "花子");
    EXPECT_TRUE(d.RadioButton8->isChecked());
    EXPECT_TRUE(d.Panel6->isHidden());
    // Panel6 follows the result choice: RadioButton5 shows it, and RadioButton7 hides it again.
    d.RadioButton5->click();
    EXPECT_FALSE(d.Panel6->isHidden());
    d.RadioButton7->click();
    EXPECT_TRUE(d.Panel6->isHidden());
    EXPECT_EQ(d.Edit6->text(), "地球");
    EXPECT_EQ(d.Edit9->text(), "日本ルール");
}

TEST_F(SettingsDialog, LevelLineCyclesTheLevel) {
    ui::Form2& d = dialog();
    EXPECT_EQ(d.Label6->text().toStdString(), "レベル = 1 (クリックで変更) ");
    // A click on Label6 raises lookAheadLevel from 1 to 2 and rewrites the label with the new
    // value.
    emit d.Label6->clicked();
    EXPECT_EQ(g().lookAheadLevel, 2);
    EXPECT_EQ(d.Label6->text().toStdString(), "レベル = 2 (クリックで変更) ");
}

}  // namespace
}  // namespace uitest
