#include "console/loop.h"

int main(int argc, char** argv) {
    return orviloMain(argc, argv);
}
