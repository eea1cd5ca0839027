#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include "qt_app.h"
#include "records_support.h"
#include "support/board_fixture.h"
#include "ui/records/print_record.h"

namespace {

// A game of 20 stones followed by `passes` passes (each a list entry).
std::unique_ptr<rules::GameState> gameWithPasses(int passes) {
    auto g = fixture::newGame();
    auto moves = recordtest::apartPoints(20);
    moves.insert(moves.end(), passes, 0);
    recordtest::setMoves(*g, moves);
    g->blackName = "山田";
    g->whiteName = "碁丸";
    return g;
}

// Number of pages in a PDF written by Qt.
int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page(?![s\\w])")));
}

// Prints the game to a PDF file and returns its page count.
int printToPdf(rules::GameState& g, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const int reported = ui::printRecordTo(g, printer, nullptr);
    const int counted = pdfPages(path);
    EXPECT_EQ(reported, counted);
    return counted;
}

}  // namespace

TEST(PrintRecord, ThirteenListEntriesMakeASecondPdfPage) {
    uitest::app();
    recordtest::TempFolder dir;
    auto twelve = gameWithPasses(12);
    EXPECT_EQ(printToPdf(*twelve, QString::fromStdString((dir.path() / "twelve.pdf").string())), 1);
    auto thirteen = gameWithPasses(13);
    EXPECT_EQ(printToPdf(*thirteen, QString::fromStdString((dir.path() / "thirteen.pdf").string())), 2);
}

TEST(PrintRecord, PageIsScaledToTheDevice) {
    uitest::app();
    auto g = gameWithPasses(3);
    // A page half the reference size: layout point (x, y) lands at (x / 2, y / 2).
    QImage page(1240, 1754, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    ui::PainterPageSink sink(painter, QRectF(0, 0, 1240, 1754), [] {});
    records::printRecordLayout(*g, sink, ui::printedToday());
    painter.end();
    page.save("print_page.png");  // kept beside the test for a look
    EXPECT_LT(qGray(page.pixel(900, 1202)), 80);   // on the bottom frame bar (440..2060, 2400..2410)
    EXPECT_EQ(qGray(page.pixel(100, 1000)), 255);  // left of the grid
    EXPECT_LT(qGray(page.pixel(825, 1000)), 80);   // the star point at (1650, 2000)
    EXPECT_EQ(qGray(page.pixel(1100, 1000)), 255); // right of the grid
}

// With no moves the page carries the window's picture: an image of the window's size,
// which a blank page (no window) lacks.
TEST(PrintRecord, NoMovesPrintsTheWindowPicture) {
    uitest::app();
    recordtest::TempFolder dir;
    auto g = fixture::newGame();
    QWidget window;
    window.resize(200, 100);
    window.setStyleSheet("background: black;");
    const auto pdfText = [&](QWidget* shown, const char* name) {
        const QString path = QString::fromStdString((dir.path() / name).string());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        EXPECT_EQ(ui::printRecordTo(*g, printer, shown), 1);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll());
    };
    const QRegularExpression windowImage("/Subtype\\s*/Image[^>]*/Width\\s+200\\b[^>]*/Height\\s+100\\b");
    EXPECT_TRUE(pdfText(&window, "window.pdf").contains(windowImage));
    EXPECT_FALSE(pdfText(nullptr, "blank.pdf").contains(QRegularExpression("/Subtype\\s*/Image")));
}
