// knowledgec SOURCE_DIR OUT_DIR: compiles the knowledge sources (see knowledge_compiler.h
// for the format) into the fifteen myschool/*.dat files. A malformed source stops the
// build with "file:line: reason".

#include <iostream>

#include "knowledge_compiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: knowledgec SOURCE_DIR OUT_DIR\n";
        return 2;
    }
    knowledgec::Diagnostic error;
    if (!knowledgec::compileFolder(argv[1], argv[2], error)) {
        std::cerr << error.text() << "\n";
        return 1;
    }
    return 0;
}
