// The program's arguments and the choice between window and console.
#pragma once

#include <string>
#include <vector>

namespace kalvor {

/// What the program is asked to do.
enum class TCommandAction { Assemble, Help, Version, UsageError };

/// What the command line asks for.
struct TCommandLine {
  TCommandAction Action = TCommandAction::Assemble;
  bool ConsoleRequested = false;      ///< "--console" was given
  bool SourceGiven = false;           ///< a source name was given
  std::string SourceName;             ///< the source name as given
  bool AddressListRequested = false;  ///< "-L" was given
  std::string Problem;                ///< UsageError: what is wrong (UTF-8)
};

/// Examines the arguments (without the program name): "-L", "--console", "-h", "--help",
/// "--version" anywhere, "--" ends the options; one source name.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

/// True when a graphical display is configured (DISPLAY or WAYLAND_DISPLAY is set).
bool DisplayAvailable();

/// The configured display ("DISPLAY=:0"), for messages.
std::string DisplayDescription();

}  // namespace kalvor
