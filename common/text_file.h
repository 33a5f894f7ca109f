#pragma once
// Whole-file reading and writing for the programs' small text files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes the whole content to a temporary file beside path, then renames it
// over path, so a failed write never leaves a truncated file behind.
// False (and path untouched) when any step fails.
bool writeFileAtomic(const std::string& path, const std::string& content);

// The whole file, or nothing when it cannot be opened or read to its end
// (a directory opens but does not read).
std::optional<std::string> readWholeFile(const std::string& path);

// The fields of a comma-terminated line, each printed on standard output as
// the loaders trace them; text after the last comma is not a field.
std::vector<std::string_view> commaFields(std::string_view line);
