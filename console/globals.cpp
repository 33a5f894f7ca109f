#include "console/globals.h"

#include "console/history.h"

ConsoleModel consoleModel;

void resetConsoleModel() {
    consoleModel = ConsoleModel{};
    clearSceneHistory();
}
