// Kalvor itself loads no Qt: when a window is wanted it starts the window program beside it and waits.
#pragma once

#include <string>
#include <string_view>

namespace kalvor {

/// The environment variable that names the descriptor on which the window program reports.
inline constexpr const char* kReadyFdVariable = "KALVOR_READY_FD";
/// Written by the window program once its window system works.
inline constexpr char kReadyByte = 'R';
/// Written by the child when the window program could not be executed; errno is its exit status.
inline constexpr char kExecFailedByte = 'E';

/// How a hand-over to the window program ended.
enum class THandOver {
  Ran,             ///< the window program did the run; Status is its exit status
  NoWindowSystem,  ///< it could not reach the display (or hung on it) before doing anything
  NotStarted,      ///< it could not be started; Problem says why
};

/// The outcome of RunWindowProgram.
struct TWindowResult {
  THandOver Outcome = THandOver::NotStarted;
  int Status = 0;       ///< exit status, or 128 + signal number
  std::string Problem;  ///< the cause when it was not started
};

/// `relative` taken from the directory of the running program (empty when that is unknown).
std::string BesideThisProgram(std::string_view relative);

/// Runs `program` with `argv` (argv[0] is passed on unchanged) and waits for its end. A program that
/// neither reports its window system working nor ends within `timeoutMs` is killed.
TWindowResult RunWindowProgram(const std::string& program, char** argv, int timeoutMs = 10000);

}  // namespace kalvor
