/*
 * Tests the record list dialog ui::Form3 on a temporary record folder. Each test prepares the
 * folder through a RecordingScreen, saves records with records::saveRecord, then builds the list
 * and checks its lines, the notices collected in screen.notices, deletion with renumbering, the
 * preview in form4 and where the list window sits. The counters member is passed to every save, so
 * records made in one test are numbered 1, 2, 3 in saving order.
 */
#include <gtest/gtest.h>

#include <QScreen>

#include "platform/recording_screen.h"
#include "qt_app.h"
#include "records/catalogue.h"
#include "records_support.h"
#include "support/board_fixture.h"
#include "ui/records/record_list.h"

using fixture::at;

namespace {

// One temporary folder, one notice recorder and one set of catalogue counters are shared by every
// save and every form in a test.
struct RecordListTest : ::testing::Test {
    recordtest::TempFolder dir;
    platform::RecordingScreen screen;
    records::CatalogueCounters counters;

    void SetUp() override {
        uitest::app();
        // The QApplication must exist before any widget is built, and the test stops at once if
        // the record folder cannot be prepared.
        ASSERT_TRUE(records::prepareRecordFolder(screen, dir.path()));
    }
    // Saves a record of the given moves.
    void save(const std::string& black, const std::vector<int>& moves) {
        auto g = fixture::newGame();
        // Pointing the game at the fixture's screen sends any notice from the save to the same
        // recorder that the tests read.
        g->screen = &screen;
        recordtest::setMoves(*g, moves);
        ASSERT_TRUE(records::saveRecord(*g, recordtest::infoFor(black, "碁丸"), dir.path(), counters));
    }
};

}  // namespace

TEST_F(RecordListTest, EmptyCatalogueShowsTheNotice) {
    ui::Form3 form(screen, dir.path());
    EXPECT_FALSE(form.fillRecordList());
    EXPECT_EQ(screen.notices, std::vector<std::string>{"未だ棋譜が記録されていません！"});
}

TEST_F(RecordListTest, ListHasSeparatorsAndDeletingRenumbers) {
    save("一郎", recordtest::apartPoints(4));
    save("二郎", recordtest::apartPoints(6));
    save("三郎", recordtest::apartPoints(8));
    ui::Form3 form(screen, dir.path());
    ASSERT_TRUE(form.fillRecordList());
    // Three records make seven lines: a separator before each record and one after the last, so
    // record k is on row 2k-1 and the separators are on the even rows.
    ASSERT_EQ(form.ListBox1->count(), 7);
    EXPECT_EQ(form.ListBox1->item(0)->text(), ui::separatorLine());
    EXPECT_EQ(form.ListBox1->item(0)->text().size(), 92);
    EXPECT_TRUE(form.ListBox1->item(3)->text().startsWith(QStringLiteral("  2  * 2024/05/03  * 黒 二郎")));
    // The last record, on row 5, is selected when the list opens.
    EXPECT_EQ(form.ListBox1->currentRow(), 5);
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("棋譜総数 = 3"));
    form.grab().save("record_list.png");  // kept beside the test for a look

    // Deleting with a separator selected only posts the notice and removes nothing.
    form.ListBox1->setCurrentRow(2);  // a separator
    form.deleteRecord();
    EXPECT_EQ(screen.notices.back(), "棋譜は選択されていません！");

    int asked = 0;
    // Replacing confirmDelete answers the question without a dialog and captures the record number
    // it is asked about; row 3 holds record 2.
    form.confirmDelete = [&](int k) { asked = k; return true; };
    form.ListBox1->setCurrentRow(3);
    form.deleteRecord();
    EXPECT_EQ(asked, 2);
    // Two records are left, so five lines; 三郎, formerly number 3, now shows as number 2 on row 3.
    ASSERT_EQ(form.ListBox1->count(), 5);
    EXPECT_TRUE(form.ListBox1->item(3)->text().startsWith(QStringLiteral("  2  * 2024/05/03  * 黒 三郎")));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("棋譜総数 = 2"));
    EXPECT_FALSE(std::filesystem::exists(records::recordPath(dir.path(), 2)));
}

TEST_F(RecordListTest, PreviewShowsTheFinalPositionWithCaptures) {
    // Black takes the white corner stone; white then plays in the centre.
    save("一郎", {at(2, 1), at(1, 1), at(1, 2), at(5, 5)});
    ui::Form3 form(screen, dir.path());
    ASSERT_TRUE(form.fillRecordList());
    form.ListBox1->setCurrentRow(1);
    form.toggleView();
    EXPECT_TRUE(form.form4->isVisible());
    EXPECT_EQ(form.form4->stoneAt(at(1, 1)), rules::EMPTY);
    EXPECT_EQ(form.form4->stoneAt(at(2, 1)), rules::BLACK);
    EXPECT_EQ(form.form4->stoneAt(at(5, 5)), rules::WHITE);
    // Preview centres are 20 pixels apart from 11: column 9 gives 11 + 8 × 20 = 171.
    EXPECT_EQ(ui::Form4::centreOf(at(1, 1)), QPoint(11, 11));
    EXPECT_EQ(ui::Form4::centreOf(at(9, 9)), QPoint(171, 171));
    form.form4->picture().save("preview.png");  // kept beside the test for a look
    form.toggleView();
    EXPECT_FALSE(form.form4->isVisible());

    // With record 1's file gone, previewRecord fails and posts exactly one notice.
    std::filesystem::remove(records::recordPath(dir.path(), 1));
    screen.notices.clear();
    EXPECT_FALSE(form.previewRecord(1));
    EXPECT_EQ(screen.notices, std::vector<std::string>{"指定した棋譜は開けません！"});
}

// The preview moves the list to the screen's left edge; closing the list with the preview
// open puts it back in the middle, so that it opens there next time.
TEST_F(RecordListTest, ClosingWithThePreviewOpenPutsTheListBackInTheMiddle) {
    save("一郎", {at(2, 1), at(1, 1)});
    ui::Form3 form(screen, dir.path());
    ASSERT_TRUE(form.fillRecordList());
    form.show();
    form.ListBox1->setCurrentRow(1);
    form.toggleView();
    ASSERT_TRUE(form.form4->isVisible());
    // With the preview open, the list stands at x = 1.
    EXPECT_EQ(form.x(), 1);
    form.hide();
    EXPECT_FALSE(form.form4->isVisible());
    const int screenWidth = form.screen()->geometry().width();
    // After hide, the list is centred: half of the screen width minus its own width.
    EXPECT_EQ(form.x(), (screenWidth - form.width()) / 2);
}
