// The controls of the main window at their pixel positions, the menu, and which
// command each control and menu item runs.

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "rules/game_state.h"
#include "ui/controls.h"
#include "ui/count_flow.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/game_flow.h"
#include "ui/record_screens.h"

namespace ui {

namespace {

// Widgets are styled by object name here (Label13, Label20, Panel3, SpeedButton22), so renaming
// one of those controls drops its look. The new-game button's transparent background and 48 px top
// padding push its caption to the bottom, so the Image5 picture under it shows through above the
// text.
const char* kClientStyle =
    "QLabel { color: yellow; background: transparent; }"
    "QLabel#Label13, QLabel#Label20 { color: aqua; }"
    "QPushButton { color: #2a1a08; border: 1px solid #5a4626; border-radius: 4px;"
    "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffaf0, stop:1 #dccfae); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffdf6, stop:1 #eadfc2); }"
    "QPushButton:pressed { background: #cbbd98; }"
    "QPushButton:disabled { color: #9b927e; border-color: #8a7c62; }"
    "QLineEdit { background: white; color: #101010; border: 1px solid #406060; padding: 0 3px; }"
    "QGroupBox { color: yellow; border: 1px solid #60a0a0; border-radius: 4px; margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 6px; }"
    "QPlainTextEdit { background: #f8f6ee; color: #101010; border: 1px solid #406060; }"
    "QFrame#Panel3 { background: #d9d2bf; border-top: 1px solid #8c836c; }"
    "QFrame#Panel3 QLabel { color: #1c1c1c; }"
    "QFrame#Panel3 QPushButton { border-radius: 2px; }"
    "QPushButton#SpeedButton22 { color: yellow; background: transparent; border: 1px solid #9fd0c8;"
    "  padding-top: 48px; }"
    "QPushButton#SpeedButton22:hover { background: rgba(255,255,255,40); }";

// A picture control named `name` showing `file`, scaled to its bounds.
ClickLabel* makePicture(QWidget* parent, const char* name, const QString& file, QRect geometry) {
    // Any label's text is left empty so only the picture shows. The pixmap is stretched to the
    // given rectangle regardless of its aspect ratio. A file that fails to load gives a null
    // pixmap and an empty label.
    ClickLabel* l = makeLabel(parent, name, QString(), geometry);
    l->setPixmap(QPixmap(file));
    l->setScaledContents(true);
    return l;
}

// A menu item with its name and caption.
QAction* makeItem(QMenu* menu, const char* name, const QString& caption) {
    // The object name set here is what connectCommands passes to menuItem to find the action
    // again.
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

}  // namespace

// Memo1 is created after the two columns, so it lies above GroupBox1 and SpeedButton12/13, whose
// area it overlaps, whenever it is shown. With no focus and both scroll bars off, the memo shows
// only as much of the move list as fits in 74x126 pixels.
void Form1::buildControls() {
    client_->setFont(minchoFont(13));
    client_->setStyleSheet(kClientStyle);
    buildLeftColumn();
    buildRightColumn();
    buildStatusBar();
    auto* memo = new TraceMemo(client_);
    memo->setObjectName("Memo1");
    memo->setGeometry(1, 265, 74, 126);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setPlainText("着手リスト");
    memo->setFont(minchoFont(11));
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->hide();
    // The timers are only created, named and parented to the window here, so findChild can reach
    // them by name; nothing here starts them or connects their timeouts.
    for (const char* name : {"Timer1", "Timer2"}) {
        auto* timer = new QTimer(this);
        timer->setObjectName(name);
    }
    qobject_cast<QTimer*>(findChild<QTimer*>("Timer1"))->setInterval(1000);
    qobject_cast<QTimer*>(findChild<QTimer*>("Timer2"))->setInterval(300);
}

// Image5 and SpeedButton22 occupy almost the same rectangle; raise keeps the button above the
// picture so clicks reach it. GroupBox2 spans the same strip (from y = -3 to 255) and, created
// later, lies above both wherever both are visible.
void Form1::buildLeftColumn() {
    makePicture(client_, "Image5", "bmp/iruka.bmp", QRect(3, 14, 64, 60));
    makePicture(client_, "Image4", "bmp/fav2.bmp", QRect(3, 103, 64, 154));
    auto* newGame = makeButton(client_, "SpeedButton22", "新規対局", QRect(2, 14, 67, 70));
    newGame->raise();

    QGroupBox* records = makeGroupBox(client_, "GroupBox1", QString(), QRect(2, 270, 66, 128));
    makeButton(records, "SpeedButton19", "棋譜一覧", QRect(4, 12, 58, 52));
    makeButton(records, "SpeedButton20", "棋譜入力", QRect(4, 70, 58, 52));

    QGroupBox* game = makeGroupBox(client_, "GroupBox2", QString(), QRect(2, -3, 58, 258));
    const char* names[] = {"SpeedButton14", "SpeedButton15", "SpeedButton16", "SpeedButton17", "SpeedButton18"};
    const char* captions[] = {"バック", "パ ス", "投 了", "局 面", "対局終了"};
    // Buttons are stacked 48 px apart: the fifth, i = 4, starts at 14 + 192 = 206 and ends at 250,
    // inside the box's 258 px height.
    for (int i = 0; i < 5; ++i) makeButton(game, names[i], captions[i], QRect(3, 14 + 48 * i, 52, 44));
    // Four characters need a smaller face to keep clear of the button's edges.
    game->findChild<QWidget*>("SpeedButton18")->setFont(minchoFont(11));

    // These two captionless buttons overlap GroupBox1's area and, created after it, lie above it.
    makeButton(client_, "SpeedButton12", QString(), QRect(2, 281, 65, 55));
    makeButton(client_, "SpeedButton13", QString(), QRect(2, 336, 65, 55));
}

// Panel6 (replay) and Panel7 (record input) share almost the same rectangle at (472, 174); Panel7,
// created later, covers Panel6 whenever both are visible. GroupBox5 likewise overlaps the top of
// Panel1 and lies above it.
void Form1::buildRightColumn() {
    makePicture(client_, "Image6", "bmp/fav1.bmp", QRect(488, 20, 127, 372));
    ClickLabel* title = makeLabel(client_, "Label18", QString(), QRect(538, 4, 92, 22));
    title->setFont(minchoFont(16));

    QFrame* upper = makePanel(client_, "Panel4", QRect(475, 30, 153, 40), QColor(0, 96, 96));
    makeLabel(upper, "Label11", QString(), QRect(3, 2, 148, 18));
    makeLabel(upper, "Label13", QString(), QRect(3, 20, 148, 18));

    const struct { const char* panel; int top; QColor colour; const char* edits[3]; int icon; } sides[] = {
        {"Panel1", 93, QColor(128, 224, 224), {"Edit1", "Edit2", "Edit3"}, 0},
        {"Panel2", 203, QColor(240, 228, 128), {"Edit4", "Edit5", "Edit6"}, 20},
    };
    // MyGoStone.bmp is cut as a sheet of 19x19 cells on a 20 px pitch; `icon` picks the cell at y
    // 0 for Panel1 and y 20 for Panel2. A missing sheet leaves both icon labels blank.
    const QImage icons("bmp/MyGoStone.bmp");
    for (const auto& side : sides) {
        QFrame* panel = makePanel(client_, side.panel, QRect(480, side.top, 145, 109), side.colour);
        QLabel* icon = makeLabel(panel, "", QString(), QRect(8, 12, 19, 19));
        if (!icons.isNull()) icon->setPixmap(QPixmap::fromImage(icons.copy(0, side.icon, 19, 19)));
        makeEdit(panel, side.edits[0], QString(), QRect(32, 9, 105, 26), true);
        makeEdit(panel, side.edits[1], "  0: 0: 0", QRect(8, 43, 129, 26), true);
        makeEdit(panel, side.edits[2], "  0", QRect(8, 77, 129, 26), true);
    }

    QFrame* lower = makePanel(client_, "Panel5", QRect(475, 338, 153, 40), QColor(0, 96, 96));
    makeLabel(lower, "Label19", QString(), QRect(3, 2, 148, 18));
    makeLabel(lower, "Label20", QString(), QRect(3, 20, 148, 18));

    QGroupBox* record = makeGroupBox(client_, "GroupBox5", QString(), QRect(472, 76, 157, 97));
    // This must follow the creation of GroupBox5, because it looks the box up by name to parent
    // Image7; called earlier, control() would return null.
    composeRecordPanelPicture();
    makeEdit(record, "Edit7", QString(), QRect(30, 11, 64, 22), true);
    makeEdit(record, "Edit8", " 0", QRect(120, 34, 34, 22), true);
    makeEdit(record, "Edit9", QString(), QRect(30, 57, 64, 22), true);
    makeEdit(record, "Edit10", " 0", QRect(120, 73, 34, 22), true);

    QFrame* replay = makePanel(client_, "Panel6", QRect(472, 174, 158, 137), QColor(0, 104, 104));
    makeLabel(replay, "Label15", QString(), QRect(4, 4, 150, 18));
    makeLabel(replay, "Label14", QString(), QRect(4, 22, 150, 18));
    const char* replayNames[] = {"SpeedButton33", "SpeedButton27", "SpeedButton26",
                                 "SpeedButton23", "SpeedButton24", "SpeedButton25"};
    const char* replayCaptions[] = {"前 進", "後 退", "クリア", "自動前進", "自動後退", "最終局面"};
    // Column is i % 2 and row is i / 2. For example, i = 3 (自動前進) lands at x = 4 + 76 = 80, y = 42
    // + 31 = 73.
    for (int i = 0; i < 6; ++i)
        makeButton(replay, replayNames[i], replayCaptions[i], QRect(4 + 76 * (i % 2), 42 + 31 * (i / 2), 74, 29));

    QFrame* input = makePanel(client_, "Panel7", QRect(472, 174, 157, 135), QColor(0, 104, 104));
    makeLabel(input, "Label12", QString(), QRect(4, 6, 149, 20));
    makeButton(input, "SpeedButton8", "パス", QRect(28, 32, 100, 30));
    makeButton(input, "SpeedButton9", "訂正", QRect(28, 66, 100, 30));
    makeButton(input, "SpeedButton10", "完了", QRect(28, 100, 100, 30));

    makeButton(client_, "SpeedButton11", "ここから電脳と対局", QRect(472, 310, 158, 28));
    ClickLabel* handicapLine = makeLabel(client_, "Label9", QString(), QRect(480, 391, 150, 18));
    handicapLine->setFont(minchoFont(14));
}

void Form1::composeRecordPanelPicture() {
    // The record panel's picture: the background with two stones and two prisoner icons
    // laid on it through the icons' mask.
    QImage picture = QImage("bmp/MyFav.bmp").convertToFormat(QImage::Format_RGB32);
    // Both images are converted to RGB32 so the raster passes below combine plain 32-bit colour
    // values.
    const QImage icons = QImage("bmp/MyGoStone.bmp").convertToFormat(QImage::Format_RGB32);
    if (!picture.isNull() && !icons.isNull()) {
        QPainter p(&picture);
        // Each icon is laid in two passes. The OR pass whitens the background wherever the mask
        // cell at (20, 0) is white. The AND pass then keeps the icon's pixels there and keeps the
        // background wherever the icon is white. If either file fails to load, the picture is used
        // unmodified.
        const QImage mask = icons.copy(20, 0, 19, 19);
        // The picture sits at (2, 7) in the group box, so the first stone drawn at (4, 2) ends up
        // at (6, 9), beside Edit7 at (30, 11). The icon at (94, 25) ends up at (96, 32), beside
        // Edit8 at (120, 34).
        const QPoint places[] = {{4, 2}, {4, 48}, {94, 25}, {94, 69}};
        const QPoint sources[] = {{0, 0}, {0, 20}, {20, 40}, {0, 40}};
        for (int i = 0; i < 4; ++i) {
            p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            p.drawImage(places[i], mask);
            p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            p.drawImage(places[i], icons.copy(QRect(sources[i], QSize(19, 19))));
        }
    }
    ClickLabel* image = makeLabel(control("GroupBox5"), "Image7", QString(), QRect(2, 7, 155, 90));
    image->setPixmap(QPixmap::fromImage(picture));
    // lower puts the picture beneath the edits, which are created after it in the same box.
    image->lower();
}

void Form1::buildStatusBar() {
    // Panel3's colours come from the kClientStyle rules for QFrame#Panel3.
    QFrame* bar = makePanel(client_, "Panel3", QRect(0, 409, 632, 25), QColor());
    ClickLabel* moves = makePicture(bar, "Image9", "bmp/MyGoStone.bmp", QRect(4, 3, 19, 19));
    // makePicture would stretch the whole stone sheet into 19x19, so scaling is turned off and
    // only the sheet's first cell is shown.
    moves->setScaledContents(false);
    moves->setPixmap(QPixmap::fromImage(QImage("bmp/MyGoStone.bmp").copy(0, 0, 19, 19)));
    makeLabel(bar, "Label7", QString(), QRect(27, 4, 40, 18));
    makeLabel(bar, "Label23", QString(), QRect(70, 4, 200, 18));
    makeButton(bar, "SpeedButton5", QString(), QRect(274, 2, 26, 21))->setToolTip("レベル");
    makeButton(bar, "SpeedButton7", "判", QRect(302, 2, 26, 21));
    makeButton(bar, "SpeedButton34", "保", QRect(330, 2, 26, 21))->setToolTip("棋譜保存");
    makeButton(bar, "SpeedButton31", "印", QRect(358, 2, 26, 21))->setToolTip("印刷");
    makeButton(bar, "SpeedButton30", QString(), QRect(388, 2, 76, 21));
    // Label10 and Label8 lie under SpeedButton29 and SpeedButton28 at nearly the same spots.
    // connectCommands hides SpeedButton28 when it is clicked, revealing Label8, and a click on
    // Label8 or Label10 shows its button again.
    makeLabel(bar, "Label10", QString(), QRect(470, 4, 76, 18));
    makeButton(bar, "SpeedButton29", "日付", QRect(468, 2, 78, 21));
    makeLabel(bar, "Label8", QString(), QRect(552, 4, 76, 18));
    makeButton(bar, "SpeedButton28", "時刻", QRect(550, 2, 78, 21));
}

void Form1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setFont(minchoFont(13));
    QMenu* file = bar->addMenu("ファイル(&F)");
    makeItem(file, "KFS", "棋譜保存(&S)");
    makeItem(file, "KFB", "手順番号(&B)  (ON/OFF)");
    makeItem(file, "KFP", "印 刷 (&P)");
    makeItem(file, "KFZ", "終了(&Z)     ");
    QMenu* game = bar->addMenu("対局(&T)");
    makeItem(game, "KTT", "新規対局(&T)");
    makeItem(game, "KTB", "バック(&B)");
    makeItem(game, "KTP", "パ  ス(&P)");
    makeItem(game, "KTR", "投  了(&R)");
    makeItem(game, "KTK", "局  面(&K)  (ON/OFF)");
    makeItem(game, "KTZ", "対局終了(&Z)");
    // KT0 belongs to the record screens; it exists so that its state can be kept.
    auto* recordItem = new QAction(this);
    recordItem->setObjectName("KT0");
}

// The flow, record-screen, count and state pointers are captured once here, so this must run after
// g_, flow_, records_, count_ and form2_ exist. Each helper connects only if a control or menu
// item of that name and type is found; a misspelt name silently leaves the command unconnected.
// Most commands are wired twice, to a button and to a menu item, and both run the same call.
void Form1::connectCommands() {
    GameFlow* f = flow_.get();
    const auto onClick = [this](const char* name, auto slot) {
        if (auto* b = qobject_cast<QAbstractButton*>(control(name))) connect(b, &QAbstractButton::clicked, this, slot);
    };
    const auto onMenu = [this](const char* name, auto slot) {
        if (QAction* a = menuItem(name)) connect(a, &QAction::triggered, this, slot);
    };
    const auto onLabel = [this](const char* name, auto slot) {
        if (auto* l = qobject_cast<ClickLabel*>(control(name))) connect(l, &ClickLabel::clicked, this, slot);
    };
    onClick("SpeedButton22", [f] { f->newGame(); });
    onMenu("KTT", [f] { f->newGame(); });
    onClick("SpeedButton14", [f] { f->takeBackCommand(); });
    onMenu("KTB", [f] { f->takeBackCommand(); });
    onClick("SpeedButton15", [f] { f->passCommand(); });
    onMenu("KTP", [f] { f->passCommand(); });
    onClick("SpeedButton16", [f] { f->resignCommand(); });
    onMenu("KTR", [f] { f->resignCommand(); });
    onClick("SpeedButton18", [f] { f->endGameCommand(); });
    onMenu("KTZ", [f] { f->endGameCommand(); });
    onClick("SpeedButton34", [f] { f->saveCommand(); });
    onMenu("KFS", [f] { f->saveCommand(); });
    onMenu("KFB", [f] { f->toggleMoveNumbers(); });
    onLabel("Label7", [f] { f->toggleMoveNumbers(); });
    onLabel("Image9", [f] { f->toggleMoveNumbers(); });
    onMenu("KFZ", [this] { close(); });
    onClick("SpeedButton5", [f] { f->levelButton(); });
    onLabel("Label18", [f] { f->toggleSearchDisplay(); });
    onClick("SpeedButton30", [f] { f->multiButton30(); });
    onClick("SpeedButton29", [f] { f->multiButton29(); });
    onClick("SpeedButton28", [this] { setShown("SpeedButton28", false); });
    onLabel("Label8", [this] { setShown("SpeedButton28", true); });
    onLabel("Label10", [this] { setShown("SpeedButton29", true); });
    RecordScreens* r = records_.get();
    const rules::GameState* g = g_.get();
    // playMode is read at click time, so the same Panel7 buttons finish or correct record input in
    // mode 2 and finish or correct handicap placement in any other mode.
    onClick("SpeedButton10", [f, r, g] { g->playMode == 2 ? r->finishInput() : f->finishHandicapPlacement(); });
    onClick("SpeedButton9", [f, r, g] { g->playMode == 2 ? r->inputTakeBack() : f->correctHandicapStone(); });
    onClick("SpeedButton8", [r] { r->inputPass(); });
    onClick("SpeedButton19", [r] { r->openRecordFromList(); });
    onClick("SpeedButton20", [r] { r->startRecordInput(); });
    onClick("SpeedButton11", [r] { r->continueAgainstComputer(); });
    onClick("SpeedButton33", [r] { r->stepForward(); });
    onClick("SpeedButton27", [r] { r->stepBack(); });
    onClick("SpeedButton25", [r] { r->jumpToEnd(); });
    onClick("SpeedButton26", [r] { r->backToStart(); });
    onClick("SpeedButton23", [r] { r->autoForward(); });
    onClick("SpeedButton24", [r] { r->autoBackward(); });
    onClick("SpeedButton31", [this] { printCommand(); });
    onMenu("KFP", [this] { printCommand(); });
    // The dialog only reports the click; cycleLevel runs in the flow and can write the new level
    // back through Form2::setLevelLine.
    connect(form2_.get(), &Form2::levelLineClicked, this, [f] { f->cycleLevel(); });
    // SpeedButton7 and SpeedButton13 act for the record screens there, for the game elsewhere.
    CountFlow* c = count_.get();
    // onRecordScreen is checked on every click, so each of these two buttons switches roles as the
    // screen changes, without being reconnected.
    onClick("SpeedButton7", [r, c] { r->onRecordScreen() ? r->continueBetweenHumans() : c->toggleAssessmentEachMove(); });
    onClick("SpeedButton13", [r, c] { r->onRecordScreen() ? r->endRecordScreen() : c->button13(); });
    onClick("SpeedButton12", [c] { c->button12(); });
    onClick("SpeedButton17", [c] { c->toggleAssessment(); });
    onMenu("KTK", [c] { c->toggleAssessment(); });
    // The save commands come with the record writer.
    for (const char* name : {"SpeedButton34", "KFS"})
        markUnavailable(name);
}

}  // namespace ui
