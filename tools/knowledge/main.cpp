// knowledgec SOURCE_DIR OUT_DIR: compiles the knowledge sources (see knowledge_compiler.h
// for the format) into the fifteen myschool/*.dat files. A malformed source stops the
// build with "file:line: reason"; repeated and unmatchable records are warned about
// ("file:line: warning: ...") and compiled all the same.

#include <iostream>

#include "knowledge_compiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: knowledgec SOURCE_DIR OUT_DIR\n";
        return 2;
    }
    knowledgec::Diagnostic error;
    std::vector<knowledgec::Diagnostic> warnings;
    const bool ok = knowledgec::compileFolder(argv[1], argv[2], error, &warnings);
    for (const auto& w : warnings) std::cerr << w.text() << "\n";
    if (!ok) {
        std::cerr << error.text() << "\n";
        return 1;
    }
    return 0;
}
