#pragma once
// The DAW's window runs Lua "editor hooks" kept in the user's configuration
// (its file ui_scripts): the session command installs one that reads what
// the console's hand holds and touches the position lanes, which none of the
// DAW's surfaces can.

#include <optional>
#include <string>
#include <string_view>

// The hook's name in the DAW's list of hooks (Edit > Lua Scripts).
constexpr const char* handHookName = "orvilo : main du pupitre";

// The DAW's ui_scripts text with the hook (script text `script`, reading
// `handFile`) in place of any earlier one of the same name, every other hook
// and action kept; an empty text becomes a file with the hook only. Nothing
// when the text is not the DAW's.
std::optional<std::string> withHandHook(std::string_view uiScripts, const std::string& script,
                                        const std::string& handFile);

// $XDG_CONFIG_HOME/ardour7/ui_scripts, or HOME/.config/ardour7/ui_scripts.
std::string dawHooksPath(const char* xdgConfigHome, const std::string& home);
