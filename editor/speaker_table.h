#pragma once
// Sorting and renumbering the speaker table in place.

#include "editor/speaker.h"

// Orders for std::sort: true when a comes before b.
bool byOutputAscending(nSpeaker a, nSpeaker b);   // a.sortie < b.sortie
bool byOutputDescending(nSpeaker a, nSpeaker b);  // a.sortie > b.sortie
bool byChannelAscending(nSpeaker a, nSpeaker b);  // a.canal < b.canal
bool byChannelDescending(nSpeaker a, nSpeaker b); // a.canal > b.canal
bool byHeightAscending(nSpeaker a, nSpeaker b);   // a.z < b.z
bool byHeightDescending(nSpeaker a, nSpeaker b);  // a.z > b.z

// Only the order changes; curSelect keeps its index, equal keys no defined order.
void triTableauSa(); // by output, ascending
void triTableauSd(); // by output, descending
void triTableauCa(); // by channel, ascending
void triTableauCd(); // by channel, descending
void triTableauZs(); // by height, ascending
void triTableauZd(); // by height, descending

// Outputs of the rows after start follow on from start's output, rows with
// output 0 skipped and left at 0. Prints " ct " a+1, a and row 0's output.
void tableauRenumS(int start);
// Channels of the rows after start follow on from start's channel.
void tableauRenumC(int start);
