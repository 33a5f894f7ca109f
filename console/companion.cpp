#include "console/companion.h"

void newSurface() {}
void newInstanceSpace() {}
