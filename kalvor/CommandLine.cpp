#include "CommandLine.h"

#include <cstdlib>

#include "Texts.h"

namespace kalvor {
namespace {

const char* const kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY"};

// `what` ends with an opening quote; `args` are the quoted arguments.
void SetProblem(TCommandLine& cmd, std::string_view what, const std::string& args) {
  cmd.Action = TCommandAction::UsageError;
  cmd.Problem.assign(what).append(args).append("\"");
}

// One option; the answer is final when it sets an action other than Assemble.
void ApplyOption(TCommandLine& cmd, const std::string& arg) {
  if (arg == "-L") {
    cmd.AddressListRequested = true;
  } else if (arg == "--console") {
    cmd.ConsoleRequested = true;
  } else if (arg == "-h" || arg == "--help") {
    cmd.Action = TCommandAction::Help;
  } else if (arg == "--version") {
    cmd.Action = TCommandAction::Version;
  } else {
    SetProblem(cmd, text::UnbekannteOption, arg);
  }
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  TCommandLine cmd;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && !arg.empty() && arg[0] == '-') {
      // "-" alone too: the two passes cannot read standard input twice.
      ApplyOption(cmd, arg);
    } else if (cmd.SourceGiven) {
      SetProblem(cmd, text::ZweiQuellen, cmd.SourceName + "\", \"" + arg);
    } else {
      cmd.SourceGiven = true;
      cmd.SourceName = arg;
    }
    if (cmd.Action != TCommandAction::Assemble) break;
  }
  return cmd;
}

bool DisplayAvailable() { return !DisplayDescription().empty(); }

std::string DisplayDescription() {
  for (const char* var : kDisplayVariables) {
    const char* value = std::getenv(var);
    if (value && *value) return std::string(var) + "=" + value;
  }
  return {};
}

}  // namespace kalvor
