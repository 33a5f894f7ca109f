#pragma once

#include <string>

// Writes the whole content to a temporary file beside path, then renames it
// over path, so a failed write never leaves a truncated file behind.
// False (and path untouched) when any step fails.
bool writeFileAtomic(const std::string& path, const std::string& content);
