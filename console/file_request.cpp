/*
 * The mode is set before the window opens, because openInputFile titles it from flagFileMode.
 */
#include "console/file_request.h"

#include "console/globals.h"
#include "console/text_entry.h"
#include "console/window_set.h"

void showFileWindow(bool saving) {
    flagFileMode = saving;
    openWindow(ConsoleWindow::InputFile);
    startEntry(TextField::FileName, fileNameCaret.x, fileNameCaret.y);
}
