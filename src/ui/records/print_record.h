#pragma once
// Printing the game record: the diagram laid out by records::printRecordLayout,
// scaled to the printer's page; with no moves, the picture of the window.

#include <functional>

#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include "records/print_layout.h"
#include "rules/game_state.h"

namespace ui {

// Draws the layout's page units on a painter, scaled so that the reference page
// (2,480 x 3,508 units, A4 at 300 units to the inch) fills the painter's device.
class PainterPageSink final : public records::PageSink {
public:
    // `nextPage` is called for newPage (the printer's newPage, or nothing for an image).
    PainterPageSink(QPainter& painter, QRectF page, std::function<void()> nextPage);

    void line(int x1, int y1, int x2, int y2) override;
    void bar(int left, int top, int right, int bottom) override;
    void disc(int cx, int cy, int radius, records::Ink fill) override;
    void text(int x, int y, int pointSize, std::string_view utf8, records::Ink ink, bool opaqueWhite) override;
    void newPage() override;

private:
    void applyScale();
    QPainter& painter_;
    QRectF page_;
    std::function<void()> nextPage_;
};

// Prints the game's record on an already set-up printer (also a PDF file); with no
// moves prints `window`'s picture. Returns the number of pages printed.
int printRecordTo(rules::GameState& g, QPrinter& printer, QWidget* window);

// The print command: shows the print dialog and prints unless it is cancelled.
void printRecord(rules::GameState& g, QWidget* window);

// Today's date as printed in the header.
std::string printedToday();

}  // namespace ui
