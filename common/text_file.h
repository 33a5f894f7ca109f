#pragma once
// Whole-file reading and writing for the programs' small text files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes the whole content to a temporary file beside path (hidden, named
// ".NAME.saving-XXXXXX"; one left by a killed save and older than a minute is
// removed first), then renames it
// over path, so a failed write never leaves a truncated file behind. A
// symbolic link is written through to its target; an existing file keeps its
// mode and is refused when the user may not write it. Both the file and its
// directory are synced before success is reported. False when any step fails
// (path untouched unless only the final directory sync failed); errno then
// says why (EACCES also for a file without any write bit, EISDIR for a folder
// in the file's place).
bool writeFileAtomic(const std::string& path, const std::string& content);

// Whether a name typed for a file holds no control character: a Return or a
// Tab typed elsewhere must never end up in a file name.
bool controlFree(std::string_view name);

// The whole file, or nothing when it cannot be opened or read to its end
// (a directory opens but does not read).
std::optional<std::string> readWholeFile(const std::string& path);

// The fields of a comma-terminated line; text after the last comma is not a field.
std::vector<std::string_view> splitCommaFields(std::string_view line);
