#pragma once
// Qt's own Japanese texts, so that the standard dialogs and buttons (はい / いいえ /
// キャンセル, the print dialog) speak the same language as the rest of the window.

class QCoreApplication;

namespace ui {

// Installs Qt's Japanese translation of its base texts (qtbase_ja) from Qt's translation
// folder. False when the translation is not installed; the dialogs then stay in English.
bool installJapaneseQtTexts(QCoreApplication& app);

}  // namespace ui
