// gomaru_pictures <run folder>: writes bmp/*.bmp and pin.wav into the run folder.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <cstdio>
#include <utility>
#include <vector>

#include "pictures.h"

int main(int argc, char** argv) {
    // The application object comes first, because drawing text with fonts needs a running GUI
    // application.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gomaru_pictures <run folder>\n");
        return 2;
    }
    const QDir run(QString::fromLocal8Bit(argv[1]));
    // Both folders must exist or be created; a failure stops the run before anything is written.
    if (!run.mkpath("bmp") || !run.mkpath("kifu")) {
        std::fprintf(stderr, "cannot create the folders under %s\n", argv[1]);
        return 1;
    }
    // Each name is the file name under bmp without its extension, paired with the picture written
    // there.
    const std::vector<std::pair<const char*, QImage>> images = {
        {"GoStone9", pictures::largeStones()},       {"GoBan9", pictures::mainBoard()},
        {"MyGoStone", pictures::smallStones()},      {"MyFav", pictures::recordPanelBackground()},
        {"fav1", pictures::titlePanel()},            {"fav2", pictures::stoneBowls()},
        {"iruka", pictures::dolphin()},              {"mymese24", pictures::noticeBackground()},
        {"YamaOk", pictures::okGlyph()},             {"Mywaku", pictures::dialogFrame()},
        {"KitiGoBan9", pictures::previewBoard()},
    };
    int failures = 0;
    for (const auto& [name, image] : images) {
        const QString path = run.filePath(QString("bmp/%1.bmp").arg(name));
        // Conversion to RGB888 gives a 24-bit BMP. A failure is counted and the loop goes on, so
        // every other file is still tried.
        if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    if (!pictures::writeClickSound(run.filePath("pin.wav"))) {
        std::fprintf(stderr, "cannot write pin.wav\n");
        ++failures;
    }
    // The exit status is 1 if any picture or the sound could not be written.
    return failures == 0 ? 0 : 1;
}
