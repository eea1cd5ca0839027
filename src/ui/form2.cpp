/*
 * Builds one fixed-size dialog with two layouts: new-game settings (game-type radios, handicap
 * list, Panel1 with Panel2 or Panel3) and record information (Panel4, Panel5 and the nested
 * Panel6). prepareSettingsDialog and prepareInfoDialog switch between the layouts only by showing,
 * hiding and enabling widgets, so typed text and radio choices survive from one use to the next.
 * Click handlers show the matching panels, set the komi text and move focus to the first empty
 * name field. Callers read the results through the public widget pointers and chosenHandicap. The
 * level line only emits levelLineClicked; the new level comes back through setLevelLine.
 */
#include "ui/form2.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "rules/game_state.h"
#include "ui/controls.h"

namespace ui {

namespace {

// fromStdString reads the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    // QRadioButton is auto-exclusive among siblings, so radio groups here are formed by parent:
    // 1/2 on the dialog, 11/12 on Panel1, 3/4 on Panel2, 5–8 on Panel5 and 9/10 on Panel6.
    // Reparenting a radio moves it into another group.
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    r->setGeometry(geometry);
    return r;
}

// A caption label beside a field (no name of its own).
void caption(QWidget* parent, const QString& text, QRect geometry) {
    // These labels have no object name, so they cannot be found or changed by name later.
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
}

// There are 30 entries: 定先, then 2 through 29 stones, then a blank. chosenHandicap returns row +
// 1, so 定先 gives 1, ２子 gives 2 and the blank gives 30.
const char* kHandicapItems[] = {" 定　先", " ２  子", " ３  子", " ４  子", " ５  子", " ６  子", " ７  子", " ８  子",
                                " ９  子", " １０ 子", " １１ 子", " １２ 子", " １３ 子", " １４ 子", " １５ 子",
                                " １６ 子", " １７ 子", " １８ 子", " １９ 子", " ２０ 子", " ２１ 子", " ２２ 子",
                                " ２３ 子", " ２４ 子", " ２５ 子", " ２６ 子", " ２７ 子", " ２８ 子", " ２９ 子", "  "};

}  // namespace

Form2::Form2(const rules::GameState& g, QWidget* parent) : QDialog(parent) {
    setObjectName("Form2");
    setWindowTitle("対局設定");
    setFixedSize(630, 452);
    setFont(minchoFont(14));
    setStyleSheet("QDialog#Form2 { background: #c0c0c0; }"
                  "QFrame#Panel1, QFrame#Panel2, QFrame#Panel3, QFrame#Panel4, QFrame#Panel5, QFrame#Panel6"
                  " { background: rgba(255,255,255,110); border: 1px solid #a08a60; border-radius: 4px; }"
                  "QLabel { color: #302010; background: transparent; }"
                  "QLineEdit { background: white; border: 1px solid #a08a60; padding: 1px 3px; }");
    // Image1 is created first so every later widget stacks above it, and it fills the whole
    // 630x452 dialog as its background.
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 630, 452);
    Image1->setPixmap(QPixmap("bmp/Mywaku.bmp"));
    buildGameType();
    buildOpponentPanels(g);
    buildRecordPanels(g);
    BitBtn1 = makeButton(this, "BitBtn1", " OK", QRect(178, 330, 120, 38));
    BitBtn1->setIcon(QPixmap("bmp/YamaOk.bmp"));
    BitBtn1->setDefault(true);
    BitBtn2 = makeButton(this, "BitBtn2", "キャンセル", QRect(328, 330, 123, 38));
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setFocusPolicy(Qt::StrongFocus);
    connectHandlers();
    // This gives every child the dialog's 14-point face and overrides the 12-point fonts set
    // earlier, which is why ListBox1 and Label6 get theirs again afterwards.
    for (QWidget* child : findChildren<QWidget*>()) child->setFont(font());
    ListBox1->setFont(minchoFont(12));
    Label6->setFont(minchoFont(12));
}

void Form2::buildGameType() {
    RadioButton1 = makeRadio(this, "RadioButton1", "互 先", QRect(28, 26, 80, 24));
    RadioButton2 = makeRadio(this, "RadioButton2", "そ の 他", QRect(110, 26, 90, 24));
    // 互先 starts checked and the list hidden, so chosenHandicap returns 0 until その他 is chosen.
    RadioButton1->setChecked(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(26, 55, 165, 200);
    // Top-to-bottom flow with wrapping on a 13 px grid fits about 15 rows in the 200 px height.
    // The 30 items therefore form two 78 px columns within the 165 px width, with no horizontal
    // scroll bar.
    ListBox1->setFlow(QListView::TopToBottom);
    ListBox1->setWrapping(true);
    ListBox1->setResizeMode(QListView::Adjust);
    ListBox1->setGridSize(QSize(78, 13));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setFont(minchoFont(12));
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const char* item : kHandicapItems) ListBox1->addItem(QString::fromUtf8(item));
    ListBox1->hide();
}

void Form2::buildOpponentPanels(const rules::GameState& g) {
    Panel1 = makePanel(this, "Panel1", QRect(222, 36, 170, 86), QColor());
    RadioButton11 = makeRadio(Panel1, "RadioButton11", "電脳 と 対局", QRect(14, 12, 150, 26));
    RadioButton12 = makeRadio(Panel1, "RadioButton12", "人間同士の対局", QRect(14, 48, 150, 26));
    RadioButton11->setChecked(true);

    // Panel2 (against the computer) and Panel3 (two humans) share one rectangle; only one is
    // visible, as chosen by RadioButton11 or RadioButton12.
    Panel2 = makePanel(this, "Panel2", QRect(210, 140, 190, 176), QColor());
    RadioButton3 = makeRadio(Panel2, "RadioButton3", "電脳が黒番", QRect(14, 10, 160, 24));
    RadioButton4 = makeRadio(Panel2, "RadioButton4", "電脳が白番", QRect(14, 36, 160, 24));
    RadioButton4->setChecked(true);
    Label6 = makeLabel(Panel2, "Label6", QString(), QRect(8, 70, 180, 24));
    Label6->setStyleSheet("color: #1030a0; background: transparent;");
    Label6->setCursor(Qt::PointingHandCursor);
    setLevelLine(g.lookAheadLevel);
    caption(Panel2, "名 前", QRect(14, 104, 80, 22));
    Edit1 = makeEdit(Panel2, "Edit1", QString(), QRect(14, 128, 160, 28), false);

    Panel3 = makePanel(this, "Panel3", QRect(210, 140, 190, 176), QColor());
    caption(Panel3, "黒 名", QRect(14, 14, 80, 22));
    Edit12 = makeEdit(Panel3, "Edit12", QString(), QRect(14, 38, 160, 28), false);
    caption(Panel3, "白 名", QRect(14, 84, 80, 22));
    Edit13 = makeEdit(Panel3, "Edit13", QString(), QRect(14, 108, 160, 28), false);
    Panel3->hide();
}

void Form2::buildRecordPanels(const rules::GameState& g) {
    Panel4 = makePanel(this, "Panel4", QRect(411, 22, 200, 296), QColor());
    // Each row holds the address of a member pointer, so one loop can create each field and store
    // it in its member. The values are copied from `g` at construction only.
    struct Row { QLineEdit** edit; const char* name; const char* caption; const std::string* value; };
    const Row rows[] = {{&Edit5, "Edit5", "コ ミ", &g.komiText},        {&Edit6, "Edit6", "場 所 名", &g.placeName},
                        {&Edit7, "Edit7", "イベント名", &g.eventName},  {&Edit8, "Edit8", "ゲーム名", &g.gameName},
                        {&Edit9, "Edit9", "ルール", &g.ruleName},        {&Edit11, "Edit11", "持ち時間", &g.timeLimitText}};
    int y = 10;
    for (const Row& r : rows) {
        caption(Panel4, r.caption, QRect(10, y + 3, 80, 22));
        *r.edit = makeEdit(Panel4, r.name, q(*r.value), QRect(92, y, 98, 28), false);
        // Rows are 47 px apart from y = 10: the sixth, 持ち時間, sits at 10 + 5 × 47 = 245 and ends at
        // 273, inside the 296 px panel.
        y += 47;
    }

    Panel5 = makePanel(this, "Panel5", QRect(201, 22, 200, 296), QColor());
    caption(Panel5, "黒名", QRect(10, 13, 50, 22));
    Edit2 = makeEdit(Panel5, "Edit2", QString(), QRect(60, 10, 130, 28), false);
    caption(Panel5, "白名", QRect(10, 49, 50, 22));
    Edit3 = makeEdit(Panel5, "Edit3", QString(), QRect(60, 46, 130, 28), false);
    caption(Panel5, "日付", QRect(10, 85, 50, 22));
    Edit4 = makeEdit(Panel5, "Edit4", q(g.dateText), QRect(60, 82, 130, 28), false);
    caption(Panel5, "[対局結果]", QRect(10, 118, 120, 22));
    RadioButton8 = makeRadio(Panel5, "RadioButton8", "勝負不明", QRect(12, 142, 90, 24));
    RadioButton7 = makeRadio(Panel5, "RadioButton7", "持 碁", QRect(104, 142, 90, 24));
    RadioButton5 = makeRadio(Panel5, "RadioButton5", "黒勝ち", QRect(12, 168, 90, 24));
    RadioButton6 = makeRadio(Panel5, "RadioButton6", "白勝ち", QRect(104, 168, 90, 24));
    RadioButton8->setChecked(true);
    Panel6 = makePanel(Panel5, "Panel6", QRect(10, 200, 180, 86), QColor());
    RadioButton9 = makeRadio(Panel6, "RadioButton9", "中押勝", QRect(10, 8, 120, 24));
    RadioButton10 = makeRadio(Panel6, "RadioButton10", QString(), QRect(10, 46, 24, 24));
    Edit10 = makeEdit(Panel6, "Edit10", QString(), QRect(36, 44, 60, 28), false);
    caption(Panel6, "目勝", QRect(102, 48, 60, 22));
    RadioButton9->setChecked(true);
    // Both record panels start hidden; only prepareInfoDialog shows them. Panel6 stays hidden
    // until 黒勝ち or 白勝ち is chosen.
    Panel6->hide();
    Panel4->hide();
    Panel5->hide();
}

void Form2::connectHandlers() {
    // Only 互先 and a click on a handicap item rewrite the komi field; choosing その他 alone leaves it
    // as it was.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] {
        ListBox1->hide();
        focusEmptyName();
        Edit5->setText("5目半");
    });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] {
        ListBox1->show();
        focusEmptyName();
    });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] {
        focusEmptyName();
        Edit5->setText("なし");
    });
    connect(RadioButton11, &QRadioButton::clicked, this, [this] {
        Panel3->hide();
        Panel2->show();
        focusEmptyName();
    });
    connect(RadioButton12, &QRadioButton::clicked, this, [this] {
        Panel2->hide();
        Panel3->show();
        focusEmptyName();
    });
    for (QRadioButton* r : {RadioButton3, RadioButton4}) connect(r, &QRadioButton::clicked, this, &Form2::focusEmptyName);
    connect(Label6, &ClickLabel::clicked, this, [this] {
        emit levelLineClicked();
        focusEmptyName();
    });
    for (QRadioButton* r : {RadioButton5, RadioButton6}) connect(r, &QRadioButton::clicked, this, &Form2::showResultDetails);
    // 勝負不明 and 持碁 have no margin, so they hide the margin panel.
    for (QRadioButton* r : {RadioButton8, RadioButton7}) connect(r, &QRadioButton::clicked, Panel6, &QWidget::hide);
    connect(RadioButton10, &QRadioButton::clicked, this, [this] {
        // The margin field takes focus only while its panel is shown.
        if (!Panel6->isHidden()) Edit10->setFocus();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        focusEmptyName();
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        focusEmptyName();
        reject();
    });
}

void Form2::showResultDetails() {
    Panel6->show();
    // Focus jumps to the margin field only when the points option is chosen and the field is still
    // empty.
    if (RadioButton10->isChecked() && Edit10->text().isEmpty()) Edit10->setFocus();
}

void Form2::prepareSettingsDialog() {
    Panel4->hide();
    Panel5->hide();
    Panel1->show();
    // Panel2 and Panel3 are restored from RadioButton12's current state, so the opponent kind
    // chosen last time is kept.
    Panel3->setVisible(RadioButton12->isChecked());
    Panel2->setVisible(!RadioButton12->isChecked());
    // These controls were disabled by prepareInfoDialog.
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(ListBox1)})
        w->setEnabled(true);
    setWindowTitle("対局設定");
}

void Form2::prepareInfoDialog(const std::string& blackName, const std::string& whiteName) {
    Panel1->hide();
    Panel2->hide();
    Panel3->hide();
    Panel4->show();
    Panel5->show();
    // ListBox1 keeps whatever visibility it had; it is only greyed out beside the record panels.
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(ListBox1)})
        w->setEnabled(false);
    Edit2->setText(q(blackName));
    Edit3->setText(q(whiteName));
    // Long names show their beginning.
    Edit2->setCursorPosition(0);
    Edit3->setCursorPosition(0);
}

void Form2::selectUnknownResult() {
    RadioButton8->setChecked(true);
    Panel6->hide();
}

void Form2::focusEmptyName() {
    // Panel2 is tried before Panel3. In the info layout both are hidden, so nothing is focused.
    if (!Panel2->isHidden() && Edit1->text().isEmpty())
        Edit1->setFocus();
    else if (!Panel3->isHidden() && Edit12->text().isEmpty())
        Edit12->setFocus();
}

void Form2::setLevelLine(int level) { Label6->setText(QString("レベル = %1 (クリックで変更) ").arg(level)); }

int Form2::chosenHandicap() const {
    if (ListBox1->isHidden()) return 0;
    const auto selected = ListBox1->selectedItems();
    // Row 2 (３子) gives 3. A selection left in a hidden list still gives 0.
    return selected.isEmpty() ? 0 : ListBox1->row(selected.first()) + 1;
}

void Form2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Panel5 is checked first because it is visible only in the info layout. Focus is set after
    // the base class has shown the dialog.
    if (!Panel5->isHidden())
        Edit2->setFocus();
    else if (!Panel2->isHidden())
        Edit1->setFocus();
    else if (!Panel3->isHidden())
        Edit12->setFocus();
}

}  // namespace ui
