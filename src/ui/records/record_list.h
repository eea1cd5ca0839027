#pragma once
// Form3: the record list window. It lists the catalogue (a separator line between
// records, record k at item 2k - 1), deletes a record after asking, and switches the
// preview board Form4 on and off.

#include <filesystem>
#include <functional>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/screen.h"
#include "records/catalogue.h"
#include "ui/records/preview_board.h"

namespace ui {

class Form3 final : public QDialog {
    Q_OBJECT
public:
    // Prepares the kifu folder below `base`; notices go to `screen`.
    Form3(platform::Screen& screen, std::filesystem::path base, QWidget* parent = nullptr);

    // Fills the list from the catalogue; false (after the notice) when there is nothing to show.
    bool fillRecordList();
    // Shows the delete, total and view controls and selects the last record.
    void showRecordListControls();
    // The delete button: asks, then deletes the selected record.
    void deleteRecord();
    // The view button: shows or hides the preview board.
    void toggleView();
    // Draws the final position of the record of list item `item` on the preview board.
    bool previewRecord(int item);

    // The list font size for the next showing: 11 against the computer, 12 otherwise.
    void setPlayMode(int playMode) { playMode_ = playMode; }
    const records::CatalogueCounters& counters() const { return counters_; }
    const std::filesystem::path& base() const { return base_; }

    // Asked before record k is deleted; by default a question box. Tests replace it.
    std::function<bool(int k)> confirmDelete;

    QListWidget* ListBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QLineEdit* Edit1;
    QLabel* Image1;
    Form4* form4;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void listClicked();
    void showTotal();
    // Hides the preview board and puts the list back in the middle of the screen.
    void hidePreview();

    platform::Screen& screen_;
    std::filesystem::path base_;
    records::CatalogueCounters counters_;
    int playMode_ = 0;
};

// The separator item between records: 92 '-'.
QString separatorLine();

}  // namespace ui
