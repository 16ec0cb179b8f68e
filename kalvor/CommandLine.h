// The program's arguments and the choice between window and console.
#pragma once

#include <string>
#include <vector>

namespace kalvor {

/// What the command line asks for.
struct TCommandLine {
  bool ConsoleRequested = false;      ///< "--console" was given
  bool HasArguments = false;          ///< any argument other than "--console"
  std::string SourceName;             ///< the last argument, empty after a later "-L"
  bool AddressListRequested = false;  ///< an argument contained "-L"
};

/// Examines the arguments (without the program name) in order.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

/// True when a graphical display is configured (DISPLAY or WAYLAND_DISPLAY is set).
bool DisplayAvailable();

}  // namespace kalvor
