#pragma once
// Sorting and renumbering the speaker table in place.

#include "editor/speaker.h"

// The names pair crosswise: the ones ending in d sort ascending, those in a descending.
bool comparareSortd(nSpeaker a, nSpeaker b);  // a.sortie < b.sortie
bool comparareSorta(nSpeaker a, nSpeaker b);  // a.sortie > b.sortie
bool comparareCanald(nSpeaker a, nSpeaker b); // a.canal < b.canal
bool comparareCanala(nSpeaker a, nSpeaker b); // a.canal > b.canal
bool comparares(nSpeaker a, nSpeaker b);      // a.z < b.z
bool comparared(nSpeaker a, nSpeaker b);      // a.z > b.z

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
