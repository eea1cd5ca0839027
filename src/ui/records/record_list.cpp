/*
 * Builds and runs the record list dialog. The constructor lays out fixed-position widgets, wires
 * the four buttons and list clicks, and creates the preview window Form4. fillRecordList reads the
 * catalogue into the list as alternating separator and record rows, so an odd row i holds record i
 * / 2 + 1; deleteRecord, previewRecord and listClicked all rely on that mapping. Showing the
 * preview moves the list to the left screen edge. hidePreview, which also runs when the dialog
 * hides, puts the list back in the middle.
 */
#include "ui/records/record_list.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

namespace ui {
namespace {

// The list font: the fixed-pitch Gothic face, sized so that a 92-character separator
// fits the 600-pixel list (size 11 against the computer, 12 otherwise).
QFont listFont(int playMode) {
    QFont font("IPAGothic");
    font.setPixelSize(playMode == 1 ? 12 : 13);
    return font;
}

// Passes the explicit length, so bytes past an embedded zero are not dropped.
QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Draws an item's text in blue at the top-left of its rectangle, clipped to it.
class RecordItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the item itself instead of using the style. A selected row gets the palette highlight
    // behind highlighted-text colour; other rows are drawn in blue on the list's own background.
    // save/restore keeps the clip and pen from leaking into the next item.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        painter->setClipRect(option.rect);
        if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color() : QColor(Qt::blue));
        painter->setFont(option.font);
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The row is at least 16 pixels high, or the font's line height when that is taller; the
        // width keeps the style's hint.
        size.setHeight(std::max(16, QFontMetrics(option.font).height()));
        return size;
    }
};

}  // namespace

QString separatorLine() { return QString(92, QLatin1Char('-')); }

Form3::Form3(platform::Screen& screen, std::filesystem::path base, QWidget* parent)
    : QDialog(parent), screen_(screen), base_(std::move(base)) {
    setObjectName("Form3");
    setWindowTitle(QStringLiteral(" 棋譜一覧"));
    setFixedSize(632, 453);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 630, 452);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(fromUtf8((base_ / "bmp" / "Mywaku.bmp").string())));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(16, 15, 600, 362);
    ListBox1->setItemDelegate(new RecordItemDelegate(ListBox1));
    // Items are clipped to the list's width, as the owner-drawn list draws them.
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setFont(listFont(0));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
    Edit1->setGeometry(16, 395, 130, 26);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setIcon(QIcon(fromUtf8((base_ / "bmp" / "YamaOk.bmp").string())));
    BitBtn1->setGeometry(178, 390, 120, 38);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("キャンセル"), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(318, 390, 120, 38);
    BitBtn3 = new QPushButton(QStringLiteral("削 除"), this);
    BitBtn3->setObjectName("BitBtn3");
    BitBtn3->setGeometry(458, 390, 90, 38);
    BitBtn4 = new QPushButton(QStringLiteral("表示"), this);
    BitBtn4->setObjectName("BitBtn4");
    BitBtn4->setToolTip(QStringLiteral("ビューウィンド(ON/OFF)"));
    BitBtn4->setGeometry(560, 390, 56, 38);
    // OK ends exec with 1, which equals QDialog::Accepted. Cancel ends it with 2, which any caller
    // testing for Accepted treats as nothing chosen.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(2); });
    connect(BitBtn3, &QPushButton::clicked, this, &Form3::deleteRecord);
    connect(BitBtn4, &QPushButton::clicked, this, &Form3::toggleView);
    connect(ListBox1, &QListWidget::itemClicked, this, &Form3::listClicked);

    form4 = new Form4(base_, nullptr);
    // The preview is created without a parent, then reparented with its own window flags. It stays
    // a separate top-level window but is owned, and deleted, with this dialog.
    form4->setParent(this, form4->windowFlags());
    // Puts the preview flush against the right edge of the primary screen, at the top; with no
    // screen it keeps its default place.
    if (const QScreen* s = QGuiApplication::primaryScreen()) form4->move(s->geometry().right() - form4->width() + 1, 0);

    // The default confirmation is a Yes/No box naming record k. Any answer but Yes, including
    // closing the box, cancels the deletion.
    confirmDelete = [this](int k) {
        const auto answer = QMessageBox::question(
            this, QStringLiteral("ご  ま  る (確認)"),
            QStringLiteral("今選んだ棋譜 ( NO.%1 ) を削除しますか？").arg(k), QMessageBox::Yes | QMessageBox::No);
        return answer == QMessageBox::Yes;
    };
    records::prepareRecordFolder(screen_, base_);
}

void Form3::showTotal() { Edit1->setText(fromUtf8(records::catalogueTotalText(counters_))); }

bool Form3::fillRecordList() {
    // The counters are read again on every fill, before the list is cleared, so the total matches
    // the catalogue on disk.
    records::readCatalogueInfo(screen_, base_, counters_);
    ListBox1->clear();
    const auto entries = records::readCatalogue(base_);
    // A missing catalogue and an empty one are handled alike: a click, a notice and false, leaving
    // the list empty.
    if (!entries || entries->empty()) {
        screen_.playClick();
        screen_.showNotice("未だ棋譜が記録されていません！");
        return false;
    }
    // A separator comes before each record and one more closes the list. Three records give seven
    // rows: separator, 1, separator, 2, separator, 3, separator.
    for (const auto& e : *entries) {
        ListBox1->addItem(separatorLine());
        ListBox1->addItem(fromUtf8(records::recordItemText(e)));
    }
    ListBox1->addItem(separatorLine());
    counters_.recordCount = static_cast<int>(entries->size());
    setWindowTitle(QStringLiteral(" 棋譜一覧"));
    showRecordListControls();
    return true;
}

void Form3::showRecordListControls() {
    BitBtn3->show();
    Edit1->show();
    BitBtn4->show();
    ListBox1->setStyleSheet("QListWidget { background: white; }");
    showTotal();
    // This is the last record's row: with 3 records, 2 * 3 - 1 = 5. With no records last is -1,
    // and nothing is selected.
    const int last = 2 * counters_.recordCount - 1;
    if (last > 0 && last < ListBox1->count()) ListBox1->setCurrentRow(last);
}

void Form3::deleteRecord() {
    screen_.playClick();
    BitBtn3->setEnabled(false);
    BitBtn3->setEnabled(true);
    const int i = ListBox1->currentRow();
    // Even rows, including 0, are separators; -1 means no row is selected.
    if (i < 0 || i % 2 == 0) {
        screen_.playClick();
        screen_.showNotice("棋譜は選択されていません！");
        return;
    }
    // Row 5 gives record 3.
    const int k = i / 2 + 1;
    if (!confirmDelete(k)) return;
    if (!records::deleteRecord(screen_, base_, counters_, k)) return;
    // The list is rebuilt from the rewritten catalogue, so later records show their new numbers.
    const auto entries = records::readCatalogue(base_);
    ListBox1->clear();
    if (entries) {
        for (const auto& e : *entries) {
            ListBox1->addItem(separatorLine());
            ListBox1->addItem(fromUtf8(records::recordItemText(e)));
        }
        ListBox1->addItem(separatorLine());
    }
    // The selection stays on the same row, or moves to the new last record when the last one was
    // deleted. Example: three records, row 5 deleted; the rebuilt list has 5 rows, so row 3 is
    // chosen.
    ListBox1->setCurrentRow(std::min(i, ListBox1->count() - 2));
    showTotal();
}

void Form3::hidePreview() {
    // Falls back to the primary screen, then to a width of 1024 when no screen is known. The
    // dialog keeps its vertical position.
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const int screenWidth = s != nullptr ? s->geometry().width() : 1024;
    form4->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    form4->hide();
    move((screenWidth - width()) / 2, y());
}

void Form3::toggleView() {
    if (form4->isVisible()) {
        hidePreview();
        return;
    }
    form4->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    form4->show();
    form4->update();
    const int i = ListBox1->currentRow();
    // Previews only when a record row, not a separator, is selected.
    if (i > 0 && i % 2 == 1) previewRecord(i);
    // Moves the list to the left edge, clear of the preview placed at the right edge in the
    // constructor.
    move(1, y());
}

bool Form3::previewRecord(int item) {
    const int k = item / 2 + 1;
    records::ParsedRecord r;
    const auto status = records::parseEntryRecord(base_, k, r);
    if (status != records::ReadStatus::Ok) {
        screen_.playClick();
        screen_.showNotice(records::readFailureNotice(status));
        return false;
    }
    return form4->showPosition(r.entries, r.handicap);
}

void Form3::listClicked() {
    const int i = ListBox1->currentRow();
    // A click previews only while the preview is open and the dialog has the list title, and only
    // on record rows.
    if (form4->isVisible() && windowTitle() == QStringLiteral(" 棋譜一覧") && i % 2 == 1) previewRecord(i);
}

void Form3::showEvent(QShowEvent* event) {
    // The font is chosen at each showing because setPlayMode may change between showings; the
    // geometry is reset at the same time.
    ListBox1->setFont(listFont(playMode_));
    ListBox1->setGeometry(16, 15, 600, 362);
    QDialog::showEvent(event);
}

void Form3::hideEvent(QHideEvent* event) {
    // The list opens next time where it belongs, not at the screen edge the preview put it.
    if (form4->isVisible()) hidePreview();
    QDialog::hideEvent(event);
}

}  // namespace ui
