/*
 * Hands the command line to quenlayMain and returns its status unchanged.
 */
#include "editor/loop.h"

int main(int argc, char** argv) {
    return quenlayMain(argc, argv);
}
