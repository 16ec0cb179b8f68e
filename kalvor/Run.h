// One assembler run from the source name to the summary or the error report.
#pragma once

#include <string_view>

#include "Output.h"

namespace kalvor {

/// Exit statuses of the program.
enum TExitStatus : int { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

/// Assembles `source` (as given, before ".PIC" is added) into its HEX file and listing.
/// Returns kExitOk, or kExitFailed after an assembly error, a missing source or an I/O error.
int RunAssembler(std::string_view source, bool addressListRequested, TOutput& out);

}  // namespace kalvor
