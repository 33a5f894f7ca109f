#pragma once
// Files that are not what a reader expects: the reader must refuse them and
// keep what the program holds.

#include <string>

struct WrongFile {
    const char* what;
    std::string content;
    int lines;
};

// Wrong for every reader.
inline const WrongFile blankLine{"a blank line", "\n", 1};
inline const WrongFile binaryFile{"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), 3};
