/*
 * Defines the single model that the references in globals.h name.
 */
#include "console/globals.h"

ConsoleModel consoleModel;
