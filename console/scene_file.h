#pragma once
// Scenes as text files: home/orvilo/NAME.obj, one line per object,
// "track,groupe,x,y,z," with the name taken from the file-name window.

// Writes the object list; on failure the previous file stays whole.
void saveSpace();

// Replaces the object list with the file's objects and sends each of them.
// A file that cannot be read, or that holds text but no valid line, leaves the
// list as it was and sends nothing; a malformed line is skipped and reported.
void openSpace();
