#pragma once
// Form2: the settings dialog of a new game, and in its second layout the information
// of a record about to be saved. It keeps what was typed between uses.

#include <QDialog>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace rules { struct GameState; }

namespace ui {

class ClickLabel;

class Form2 : public QDialog {
    Q_OBJECT
public:
    // Creates the dialog with the record fields' defaults taken from `g`.
    Form2(const rules::GameState& g, QWidget* parent = nullptr);

    // The new-game layout: mode, colours, handicap, names and level.
    void prepareSettingsDialog();
    // The record-information layout, with the two names filled in.
    void prepareInfoDialog(const std::string& blackName, const std::string& whiteName);
    // Selects 勝負不明 and hides the margin details.
    void selectUnknownResult();
    // Focuses the first empty name field of the visible panel.
    void focusEmptyName();
    // Writes the level line for `level`.
    void setLevelLine(int level);
    // The handicap the dialog asks for: 0 unless the list is shown with an item selected,
    // else the selected index + 1.
    int chosenHandicap() const;

    QLabel* Image1;
    QPushButton *BitBtn1, *BitBtn2;
    QRadioButton *RadioButton1, *RadioButton2;
    QListWidget* ListBox1;
    QFrame *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6;
    QRadioButton *RadioButton11, *RadioButton12, *RadioButton3, *RadioButton4;
    ClickLabel* Label6;
    QLineEdit *Edit1, *Edit12, *Edit13;
    QLineEdit *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit11;
    QLineEdit *Edit2, *Edit3, *Edit4, *Edit10;
    QRadioButton *RadioButton8, *RadioButton5, *RadioButton6, *RadioButton7, *RadioButton9, *RadioButton10;

signals:
    // The level line was clicked: the main window cycles the level and rewrites the line.
    void levelLineClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildGameType();
    void buildOpponentPanels(const rules::GameState& g);
    void buildRecordPanels(const rules::GameState& g);
    void connectHandlers();
    void showResultDetails();
};

}  // namespace ui
