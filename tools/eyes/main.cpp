// eyegen OUT_DIR [SHARE]: enumerates and reads out the corner and side eye spaces and
// writes the four eye knowledge sources (mekata1, mekata2, mekata11, mekata12) into
// OUT_DIR, each filling at most SHARE (default 0.7) of its stores.

#include <fstream>
#include <iostream>
#include <string>

#include "eye_catalogue.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: eyegen OUT_DIR [SHARE]\n";
        return 2;
    }
    const double share = argc == 3 ? std::stod(argv[2]) : 0.7;
    const struct {
        eyes::EyeFile file;
        const char* name;
    } files[] = {{eyes::EyeFile::CornerShapes, "mekata1.txt"},
                 {eyes::EyeFile::CornerSpaces, "mekata2.txt"},
                 {eyes::EyeFile::SideShapes, "mekata11.txt"},
                 {eyes::EyeFile::SideSpaces, "mekata12.txt"}};
    for (const auto& f : files) {
        const auto entries = eyes::catalogue(f.file, share);
        std::ofstream out(std::string(argv[1]) + "/" + f.name, std::ios::binary);
        out << eyes::sourceText(f.file, entries);
        if (!out) {
            std::cerr << "cannot write " << f.name << "\n";
            return 1;
        }
        std::cout << f.name << ": " << entries.size() << " records\n";
    }
    return 0;
}
