/*
 * Prints the game record through records::printRecordLayout, whose drawing calls PainterPageSink
 * turns into QPainter calls in a fixed 2480 by 3508 unit space scaled onto each printer page.
 * printRecordTo draws the record when moves exist, else a snapshot of the window, and returns the
 * page count. printRecord asks for a printer first.
 */
#include "ui/records/print_record.h"

#include <QDate>
#include <QPrintDialog>

namespace ui {
namespace {

constexpr double kReferenceWidth = 2480.0;
constexpr double kReferenceHeight = 3508.0;
// Text sizes come in points: pointSize 12 gives 12 * 300 / 72 = 50 units after rounding.
constexpr double kUnitsPerPoint = 300.0 / 72.0;

QColor colourOf(records::Ink ink) { return ink == records::Ink::Black ? Qt::black : Qt::white; }

}  // namespace

PainterPageSink::PainterPageSink(QPainter& painter, QRectF page, std::function<void()> nextPage)
    : painter_(painter), page_(page), nextPage_(std::move(nextPage)) {
    applyScale();
}

void PainterPageSink::applyScale() {
    // The transform is reset first, so a call after newPage does not multiply the scale already
    // set.
    painter_.resetTransform();
    // The smaller ratio keeps the layout's proportions: a 4960 by 7016 page gives scale 2 on both
    // axes.
    const double scale = std::min(page_.width() / kReferenceWidth, page_.height() / kReferenceHeight);
    painter_.translate(page_.topLeft());
    painter_.scale(scale, scale);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setPen(QPen(Qt::black, 3));
}

void PainterPageSink::line(int x1, int y1, int x2, int y2) {
    painter_.setPen(QPen(Qt::black, 3));
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterPageSink::bar(int left, int top, int right, int bottom) {
    painter_.fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)), Qt::black);
}

void PainterPageSink::disc(int cx, int cy, int radius, records::Ink fill) {
    painter_.setPen(QPen(Qt::black, 4));
    painter_.setBrush(colourOf(fill));
    painter_.drawEllipse(QPointF(cx, cy), radius, radius);
    // The brush is cleared so that later outlines are not filled with this stone's colour.
    painter_.setBrush(Qt::NoBrush);
}

void PainterPageSink::text(int x, int y, int pointSize, std::string_view utf8, records::Ink ink, bool opaqueWhite) {
    QFont font("IPAMincho");
    font.setPixelSize(static_cast<int>(pointSize * kUnitsPerPoint + 0.5));
    painter_.setFont(font);
    painter_.setPen(colourOf(ink));
    const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QRectF box(x, y, 3000, font.pixelSize() * 1.5);
    if (opaqueWhite) {
        // The white fill covers only the text's own bounds, so lines under the text are hidden
        // there and nowhere else.
        const QRectF used = painter_.boundingRect(box, Qt::AlignLeft | Qt::AlignTop, s);
        painter_.fillRect(used, Qt::white);
    }
    painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop, s);
}

void PainterPageSink::newPage() {
    nextPage_();
    applyScale();
}

std::string printedToday() {
    const QDate d = QDate::currentDate();
    return records::printDateText(d.year(), d.month(), d.day());
}

int printRecordTo(rules::GameState& g, QPrinter& printer, QWidget* window) {
    printer.setDocName(QString::fromUtf8(records::kPrintTitle.data(), records::kPrintTitle.size()));
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    // The rectangle is moved to start at (0, 0), so the sink's translate adds no offset.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel).translated(-printer.pageRect(QPrinter::DevicePixel).topLeft());
    // An empty game or a snapshot counts as one page; a painter that cannot start on the printer
    // returns 0.
    int pages = 1;
    if (g.moveCount > 0) {
        PainterPageSink sink(painter, page, [&printer] { printer.newPage(); });
        pages = records::printRecordLayout(g, sink, printedToday());
    } else if (window != nullptr) {
        const QPixmap picture = window->grab();
        const QSize size = picture.size().scaled(page.size().toSize(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
    }
    painter.end();
    return pages;
}

void printRecord(rules::GameState& g, QWidget* window) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window);
    if (dialog.exec() != QDialog::Accepted) return;
    printRecordTo(g, printer, window);
}

}  // namespace ui
