#include "CommandLine.h"

#include <cstdlib>

namespace kalvor {

TCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  TCommandLine cmd;
  for (const std::string& arg : args) {
    if (arg == "--console") {
      cmd.ConsoleRequested = true;
      continue;
    }
    cmd.HasArguments = true;
    cmd.SourceName = arg;
    // Case-sensitive and anywhere in the argument: "-l" is an ordinary name.
    if (arg.find("-L") != std::string::npos) {
      cmd.AddressListRequested = true;
      cmd.SourceName.clear();
    }
  }
  return cmd;
}

bool DisplayAvailable() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(var);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace kalvor
