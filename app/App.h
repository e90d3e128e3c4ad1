// The application: picks the backends, loads the first scene and runs the frame loop.
#pragma once

#include "app/Options.h"

// Runs the game (or the data check) with these options; returns the process's exit code.
int RunApp(const Options& options);
