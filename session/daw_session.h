#pragma once
// The session made (or brought up to date) by the DAW's headless tool in a
// hidden folder beside its place, completed there, and put in its place only
// when whole: a DAW that dies leaves nothing behind, and is tried again.

#include "session/session_plan.h"

#include <filesystem>
#include <string>

struct SessionJob {
    std::string tool;          // the DAW's headless tool
    std::string script;        // session.lua
    std::string uri;           // the layout's plug-in
    std::filesystem::path dir; // the session's folder; its name is the session's
    bool update = false;       // complete the session there instead of making one
    bool latch = false;        // the tracks' position lanes in Latch
};

// How many times the DAW is started when it dies (killed by a signal).
constexpr int dawAttempts = 3;

// Makes the session; an empty text on success, else why, in the user's
// language, with what to do. Says on standard error when the DAW is tried again.
std::string buildSession(const SessionJob& job, const SessionPlan& plan);
