// orvilo-replace-dir FROM TO: the plug-in build's last step (buildPlugin.sh).

#include "common/replace_dir.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " FROM TO" << std::endl;
        return 2;
    }
    const std::string error = replaceDirectory(argv[1], argv[2]);
    if (error.empty()) return 0;
    std::cerr << argv[2] << ": " << error << std::endl;
    return 1;
}
