#pragma once

#include "app/CommandLine.h"

namespace app {

// Registers the client's scenes on the current App, and connects the settings screen to their battles.
void RegisterScenes();

// Makes what the client writes readable by its owner only (the process's file-creation mask) and closes the
// data folder to others.
void KeepDataPrivate();

// Runs the client until it quits or the frame budget is spent; returns the exit status.
int RunClient(const CommandLine& options);

} // namespace app
