// Kalvor on the terminal: help, version, usage problems and whole runs.
#pragma once

#include "CommandLine.h"

namespace kalvor {

/// Answers help, version or a usage problem on the terminal; returns the exit status.
int AnswerInTerminal(const TCommandLine& cmd);

/// Assembles with everything on the terminal; returns the exit status.
int RunInConsole(const TCommandLine& cmd);

}  // namespace kalvor
