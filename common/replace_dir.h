#pragma once
// Puts a finished folder in the place of another, for readers that scan the
// parent folder at any moment (a DAW looking for plug-in bundles).

#include <string>

// Renames `from` to `to` in one step: a reader sees the old folder or the new
// one, never half of either, nor neither. An old `to` is removed afterwards.
// Both must be on one file system. Returns an error text, empty on success.
std::string replaceDirectory(const std::string& from, const std::string& to);
